/*
 * Turns a button click into a method call by name. Awake hooks Call to the button on the same
 * object, and Call looks up the target and its registered type at click time, so a target lost
 * after Awake is reported instead of used.
 */
#include "toolkit/UI/ButtonCall.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/ButtonClicks.h"

#include <exception>

namespace KestruneTools::UI {

void ButtonCall::Awake() {
    auto* button = GetComponent<ui::Button>();
    if (!button) {
        engine::Log::Error("ButtonCall on {0}: no button on the object; {1} is never called", name(), method);
        return;
    }
    ButtonClicks::Bind(*button, *this, [this] { Call(); });
}

void ButtonCall::Call() {
    engine::Component* t = target.get();
    if (!t) {
        engine::Log::Error("ButtonCall on {0}: the target of {1} is missing", name(), method);
        return;
    }
    const engine::ComponentType* type = engine::ComponentTypes::Of(*t);
    if (!type || !type->type) {
        engine::Log::Error("ButtonCall on {0}: the target's class is not registered; {1} is not called", name(), method);
        return;
    }
    // Caught here so that the log names the method; the guard in ButtonClicks::Bind names only the
    // owner, and still takes exceptions not derived from std::exception.
    try {
        reflect::Args none;
        type->type->CallMethod(type->self(*t), method, none);
    } catch (const std::exception& e) {
        engine::Log::Error("ButtonCall on {0}: {1} failed: {2}", name(), method, e.what());
    }
}

}  // namespace KestruneTools::UI
