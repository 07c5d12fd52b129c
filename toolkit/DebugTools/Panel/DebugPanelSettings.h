#pragma once
// The debug panel's settings (content/settings/DebugPanelSettings.json): the corner gesture
// that opens it, the access code and which items it may show.
//
// `itemViews` names item classes by their registered full name ("KestruneTools.LogsDebugView");
// the panel makes one template of each at its creation. The order breaks ties between tabs
// and between the items of a tab.
//
// The record is checked once, when it is loaded (instance()): a value that cannot work is
// logged as an error and replaced by its default: an access code below 0 (the keypad types
// digits only), fewer than one press, or a press window that is not a positive number.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace KestruneTools {

class DebugPanelSettings : public SettingsScriptable<DebugPanelSettings> {
public:
    static constexpr int kDefaultPassword = 9473;
    static constexpr int kDefaultPresses = 3;
    static constexpr float kDefaultPressDuration = 2.0f;

    int openPanelPresses = kDefaultPresses;              // corner releases that open or close the panel
    float openPanelPressDuration = kDefaultPressDuration;  // real seconds those releases must fall within
    bool passwordIfNotDevelop = true;  // ask the code outside Develop (Release asks it always)
    int password = kDefaultPassword;   // the access code, compared as its decimal text
    bool startsShown = false;
    std::vector<std::string> disabledModules;  // item names left out of the panel
    std::vector<std::string> itemViews;        // item classes the panel may show

    // The loaded record, checked (see above). Hides the base's instance() on purpose.
    static DebugPanelSettings& instance();

    // Replaces unusable values by their defaults, logging each; true when all were usable.
    bool Validate();

    BOOST_DESCRIBE_CLASS(DebugPanelSettings, (),
                         (openPanelPresses, openPanelPressDuration, passwordIfNotDevelop, password, startsShown,
                          disabledModules, itemViews),
                         (), ())

private:
    bool validated_ = false;
};

}  // namespace KestruneTools
