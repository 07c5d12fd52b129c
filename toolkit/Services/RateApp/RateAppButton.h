#pragma once
// A button that opens the store's rating page (RateApp::Open) and then raises onPressed.
// `button` (may be absent) is bound at creation.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class RateAppButton : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Button> button;

    // Events.
    engine::Event<> onPressed;  // after the store page was asked for

    virtual void OnRatePressed();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(RateAppButton, (engine::Component), (button), (), ())
};

}  // namespace KestruneTools
