#pragma once
// The toolkit's own settings: the simulated network delay outside Release builds and the app's
// id in the iOS store link.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools {

class KRTSettings : public SettingsScriptable<KRTSettings> {
public:
    float simulatedInternetDelay = 0.5f;
    std::string appleAppId;

    BOOST_DESCRIBE_CLASS(KRTSettings, (), (simulatedInternetDelay, appleAppId), (), ())
};

}  // namespace KestruneTools
