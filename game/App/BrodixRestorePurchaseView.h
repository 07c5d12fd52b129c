#pragma once
// The restore-purchases button. It hides its own object at creation, so it stays hidden
// unless something else shows it; the scene connects the button's press to OnClick, which
// asks the SDK wrapper to restore purchases (the answer is only logged).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

namespace ui {
class Button;
}

namespace Brodix {

class BrodixRestorePurchaseView : public engine::Component {
public:
    engine::Ref<ui::Button> button;

    void OnClick();

protected:
    void Awake() override;
};

}  // namespace Brodix
