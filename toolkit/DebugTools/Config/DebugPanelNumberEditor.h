#pragma once
// A number field of the config editor. Show writes the value's text; at the end of editing
// (not on each keystroke) a text that parses is stored and shown again in the value's own
// form, and one that does not is stored nowhere and stays as typed until the next Show.
#include "toolkit/DebugTools/Config/DebugPanelParamEditor.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/DebugNumberText.h"

#include <string>
#include <utility>

namespace KestruneTools {

template <class T>
class DebugPanelNumberEditor : public DebugPanelParamEditor<T> {
public:
    DebugInputField input;

    DebugPanelNumberEditor() { input.numeric = true; }

    void Show() override {
        const std::optional<T> v = this->Get();
        input.SetText(v ? DebugNumberText::Format(*v) : std::string());
    }
    DebugControl& control() override { return input; }

    virtual std::pair<bool, T> TryParse(const std::string& text) const = 0;

protected:
    void Subscribe() override {
        input.onEndEdit.Add([this](const std::string& text) {
            const auto [parsed, value] = TryParse(text);
            if (!parsed) return;
            this->Set(value);
            Show();
        });
    }
};

}  // namespace KestruneTools
