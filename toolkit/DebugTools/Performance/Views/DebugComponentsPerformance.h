#pragma once
// Switches every game component off and back on, to see what the game's own code costs.
// Disable all collects every component of the loaded scenes (inactive objects included) but
// those the panel needs to work and undo it: everything inside the debug panel that holds this
// view, the UI event systems, and every class of the engine's namespaces or of the debug tools
// ("engine.", "render.", "physics.", "ui.", "tween.", "ecs.", "services.",
// "KestruneTools.DebugTools"), and switches each collected one off; enable all switches them on
// again. The disable button shows while nothing is switched off, the enable button otherwise.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

#include <string>
#include <vector>

namespace KestruneTools::DebugTools {

class DebugComponentsPerformance : public DebugItemPart {
public:
    DebugButton* enableButton = nullptr;
    DebugButton* disableButton = nullptr;
    std::vector<engine::Ref<engine::Component>> disabled;

    void Awake(DebugPanelItemView& owner) override;
    void DisableAll();
    void EnableAll();
    // The class's full name as templates name it ("render.Camera"), or, for a class not
    // registered, its C++ name with "." between namespaces.
    static std::string FullTypeName(const engine::Component& c);
    // Whether Disable all leaves the component alone.
    bool IsKept(const engine::Component& c) const;

private:
    void UpdateButtons();
};

}  // namespace KestruneTools::DebugTools
