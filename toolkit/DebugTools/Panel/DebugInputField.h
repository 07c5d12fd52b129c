#pragma once
// A one-line text input of a debug panel item. Edit(text) is a change by the player (each
// keystroke): it stores the text and raises onValueChanged. EndEdit() is the end of editing
// (focus lost or Enter): it raises onEndEdit with the text. SetText is a change by code and
// raises nothing.
#include "platform/engine/Scene/Event.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"

#include <string>

namespace KestruneTools {

class DebugInputField : public DebugControl {
public:
    explicit DebugInputField(std::string caption = {}) : DebugControl(Kind::Input, std::move(caption)) {}

    bool numeric = false;  // the view offers a number keyboard where there is one
    engine::Event<const std::string&> onValueChanged;
    engine::Event<const std::string&> onEndEdit;

    const std::string& value() const { return value_; }
    void SetText(std::string text) { value_ = std::move(text); }
    void Edit(std::string text) {
        value_ = std::move(text);
        const std::string now = value_;  // handlers may set the text again
        onValueChanged.Invoke(now);
    }
    void EndEdit() {
        const std::string now = value_;
        onEndEdit.Invoke(now);
    }

private:
    std::string value_;
};

}  // namespace KestruneTools
