#pragma once
// The label rule of the config editor: a title indented by nesting depth, its left margin
// indent x 30 + 5 pixels.
#include "toolkit/DebugTools/Panel/DebugLabel.h"

#include <string>

namespace KestruneTools {

class DebugPanelParamEditorLabel {
public:
    static constexpr float kIndentStep = 30.0f;
    static constexpr float kMargin = 5.0f;

    DebugLabel title;

    void Show(const std::string& text, int indent) { Show(title, text, indent); }
    static void Show(DebugControl& label, const std::string& text, int indent) {
        label.text = text;
        label.leftMargin = static_cast<float>(indent) * kIndentStep + kMargin;
    }
};

}  // namespace KestruneTools
