#pragma once
// The start-up frame rate (applied by FrameRate::Init).
#include "toolkit/core/Settings/SettingsScriptable.h"

namespace KestruneTools {

class FrameRateSettings : public SettingsScriptable<FrameRateSettings> {
public:
    bool defaultFPSEnabled = true;
    int defaultFPS = 60;

    BOOST_DESCRIBE_CLASS(FrameRateSettings, (), (defaultFPSEnabled, defaultFPS), (), ())
};

}  // namespace KestruneTools
