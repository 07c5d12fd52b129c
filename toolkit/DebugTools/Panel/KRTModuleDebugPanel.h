#pragma once
// Base of the debug panel items of the toolkit's modules: the item's name is the module's
// identifier and its tab is named by the module; such items sort before the game's (-1).
#include "toolkit/DebugTools/Panel/DebugPanelItemView.h"
#include "toolkit/core/Build/DefinesSettings.h"

#include <string>

namespace KestruneTools {

class KRTModuleDebugPanel : public DebugPanelItemView {
public:
    static constexpr const char* CommonTab = "common";

    WhereToShow whereToShow() const override { return {tab(), module()}; }
    float sortPriority() const override { return -1.0f; }
    // Whether the module's build switch is on; not consulted by the panel.
    bool showInDebugPanel() const override { return DefinesSettings::Exists(module()); }

    virtual std::string module() const = 0;
    virtual std::string tab() const = 0;
};

}  // namespace KestruneTools
