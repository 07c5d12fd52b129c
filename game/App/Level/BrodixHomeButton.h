#pragma once
// The home button of a level in closet mode (shown instead of the settings button): its press
// runs the handlers that the screen flow subscribed (SubscribeButtonPressed).
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace Brodix {

class BrodixHomeButton : public KestruneTools::ComponentHasInstance<BrodixHomeButton> {
public:
    engine::Ref<ui::Button> _button;

    // Adds a press handler running `action` (nothing when it is empty).
    void SubscribeButtonPressed(std::function<void()> action);

protected:
    void Awake() override;

private:
    engine::Event<> pressed_;

    BOOST_DESCRIBE_CLASS(BrodixHomeButton, (), (_button), (), ())
};

}  // namespace Brodix
