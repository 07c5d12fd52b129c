#pragma once
// Binding the window system's handlers to UI buttons. A handler is bound to its owner (it is
// dropped once the owner is gone) and runs inside a guard: an exception it throws is logged as
// an error naming the owner, never passed on, and the button's other handlers still run.
//   ButtonClicks::Bind(*close, *this, [this] { OnClosePressed(); });
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <functional>

namespace ui {
class Button;
}

namespace KestruneTools::UI {

class ButtonClicks {
public:
    static engine::EventHandle Bind(ui::Button& button, engine::Component& owner, std::function<void()> handler);
};

}  // namespace KestruneTools::UI
