#pragma once
// The vibration module's settings asset: whether the editor counts as able to vibrate, whether
// each request is logged, and the strength of a request that names none.
#include "toolkit/Services/HapticType.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

namespace KestruneTools {

class HapticSettings : public SettingsScriptable<HapticSettings> {
public:
    bool availableInEditor = true;
    bool log = false;
    HapticType defaultType = HapticType::Medium;

    BOOST_DESCRIBE_CLASS(HapticSettings, (), (availableInEditor, log, defaultType), (), ())
};

}  // namespace KestruneTools
