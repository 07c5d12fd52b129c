#pragma once
// A push button of a debug panel item. Press() raises onClick; a handler that throws is
// logged as an error and never leaves the press (engine::Event), so no button handler can
// take the panel down. A `selected` button is drawn in green: the mark of the current choice
// in a row of buttons.
#include "platform/engine/Scene/Event.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"

namespace KestruneTools {

class DebugButton : public DebugControl {
public:
    explicit DebugButton(std::string caption = {}) : DebugControl(Kind::Button, std::move(caption)) {}

    bool interactable = true;  // a button that is not ignores presses
    bool selected = false;
    engine::Event<> onClick;

    void Press() {
        if (interactable) onClick.Invoke();
    }
};

}  // namespace KestruneTools
