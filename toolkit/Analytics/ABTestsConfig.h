#pragma once
// The switched-off A/B-test module's settings asset: its tests and whether the main window
// shows them. The game's cohorts come from the publisher SDK instead.
#include "toolkit/Analytics/TestConfig.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <vector>

namespace KestruneTools::Analytics {

class ABTestsConfig : public SettingsScriptable<ABTestsConfig> {
public:
    std::vector<TestConfig> tests;
    bool showOnMainWindow = false;

    BOOST_DESCRIBE_CLASS(ABTestsConfig, (), (tests, showOnMainWindow), (), ())
};

}  // namespace KestruneTools::Analytics
