#pragma once
// A row that can be picked from a list of a debug panel item (a captured log line). `marked`
// draws it in the error colour; `selected` highlights it. Press() raises onClick.
#include "platform/engine/Scene/Event.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"

namespace KestruneTools {

class DebugSelectable : public DebugControl {
public:
    explicit DebugSelectable(std::string caption = {}) : DebugControl(Kind::Selectable, std::move(caption)) {}

    bool selected = false;
    bool marked = false;
    engine::Event<> onClick;

    void Press() { onClick.Invoke(); }
};

}  // namespace KestruneTools
