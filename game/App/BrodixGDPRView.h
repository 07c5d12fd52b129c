#pragma once
// The privacy button: at creation it adds a press handler to `privacyPolicy` that opens the
// publisher SDK's consent settings screen (which has no close callback).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

namespace ui {
class Button;
}

namespace Brodix {

class BrodixGDPRView : public engine::Component {
public:
    engine::Ref<ui::Button> privacyPolicy;

protected:
    void Awake() override;
};

}  // namespace Brodix
