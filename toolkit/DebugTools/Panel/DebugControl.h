#pragma once
// One control of a debug panel item in the panel's retained model: what the item shows and
// what a press or an edit does, without any drawing. Items own their controls and list them
// in drawing order (DebugPanelItemView::controls); the panel's view draws them each frame and
// turns the player's input into the same calls a test makes (Press, SetIsOn, Edit, EndEdit).
//   DebugButton& b = AddControl<DebugButton>("Clear");
//   b.onClick.Add([this] { ClearLogs(); });
#include <string>

namespace KestruneTools {

class DebugControl {
public:
    enum class Kind { Label, Button, Toggle, Input, Selectable, TabStrip, Dropdown };

    virtual ~DebugControl() = default;
    Kind kind() const { return kind_; }

    std::string text;        // caption (a label's text, a button's title)
    bool visible = true;     // hidden controls are neither drawn nor reachable by the view
    bool sameLine = false;   // drawn on the line of the control before it
    float leftMargin = 0.0f; // indentation, pixels of the panel

protected:
    DebugControl(Kind kind, std::string caption) : text(std::move(caption)), kind_(kind) {}

private:
    Kind kind_;
};

}  // namespace KestruneTools
