#pragma once
// A push button of a debug panel item. Press() raises onClick; a handler that throws is
// logged as an error and never leaves the press (engine::Event), so no button handler can
// take the panel down.
#include "platform/engine/Event.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"

namespace KestruneTools {

class DebugButton : public DebugControl {
public:
    explicit DebugButton(std::string caption = {}) : DebugControl(Kind::Button, std::move(caption)) {}

    bool interactable = true;  // a button that is not ignores presses
    engine::Event<> onClick;

    void Press() {
        if (interactable) onClick.Invoke();
    }
};

}  // namespace KestruneTools
