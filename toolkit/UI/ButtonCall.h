#pragma once
// What a designer binds a button to in a template: on each click of the button on the same
// object, the method `method` (registered by name, no arguments) of the component `target`
// is called, e.g. a close button bound to its window's OnClosePressed:
//   {"type": "KestruneTools.UI.ButtonCall",
//    "fields": {"target": {"ref": "", "component": "KestruneTools.UI.YesNoWindow"}, "method": "OnYesPressed"}}
// Methods are looked up on the target's registered class and its bases. A missing button,
// target or method, and an exception from the call, are logged; the click has no other effect.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class ButtonCall : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::Component> target;
    std::string method;

    // The call a click makes.
    void Call();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ButtonCall, (engine::Component), (target, method), (), ())
};

}  // namespace KestruneTools::UI
