#pragma once
// Settings of the switched-off analytics SDK integration (no behaviour). Its key ships empty.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>

namespace KestruneTools {

class FlurrySettings : public SettingsScriptable<FlurrySettings> {
public:
    std::string key;

    BOOST_DESCRIBE_CLASS(FlurrySettings, (), (key), (), ())
};

}  // namespace KestruneTools
