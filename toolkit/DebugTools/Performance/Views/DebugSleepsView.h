#pragma once
// Shows "sleep = {0}" with DebugSleeps::sleepMS and sets it from a typed whole number (logged
// as "change sleep from {0} to {1}"; bounded by DebugSleeps). A text that is not a whole number
// changes nothing and logs nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

namespace KestruneTools::DebugTools {

class DebugSleepsView : public DebugItemPart {
public:
    DebugLabel* curr = nullptr;
    DebugInputField* input = nullptr;
    DebugButton* set = nullptr;

    void Awake(DebugPanelItemView& owner) override;
    void Show();
    void OnSetPressed();
};

}  // namespace KestruneTools::DebugTools
