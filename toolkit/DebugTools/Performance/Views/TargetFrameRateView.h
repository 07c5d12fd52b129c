#pragma once
// Shows "TgtFrameRate = {0}" and sets the engine's target frame rate from a typed whole
// number (logged as "change targetFrameRate from {0} to {1}"). 0 or less means as fast as
// possible; other values are bounded to kMinFrameRate..kMaxFrameRate (logged), so a typo cannot
// make every frame take seconds. A text that is not a whole number is ignored.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

namespace KestruneTools::DebugTools {

class TargetFrameRateView : public DebugItemPart {
public:
    static constexpr int kMinFrameRate = 10;
    static constexpr int kMaxFrameRate = 1000;

    DebugLabel* curr = nullptr;
    DebugInputField* input = nullptr;
    DebugButton* set = nullptr;

    void Awake(DebugPanelItemView& owner) override;
    void OnEnable() override { Show(); }
    void Show();
    void OnSetPressed();
};

}  // namespace KestruneTools::DebugTools
