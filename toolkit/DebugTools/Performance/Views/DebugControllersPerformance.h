#pragma once
// Stops and resumes the entity world's controllers: disable sets the game root's running type
// to Manual (the root stops stepping its controllers every frame), enable back to Auto. Only
// the button for the opposite action is shown; without a game root a press does nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

namespace KestruneTools::DebugTools {

class DebugControllersPerformance : public DebugItemPart {
public:
    DebugButton* enableButton = nullptr;
    DebugButton* disableButton = nullptr;

    void Awake(DebugPanelItemView& owner) override;
    void SetControllersRunning(bool running);
};

}  // namespace KestruneTools::DebugTools
