#pragma once
// A line of read-only text in a debug panel item (titles, values, status texts).
#include "toolkit/DebugTools/Panel/DebugControl.h"

namespace KestruneTools {

class DebugLabel : public DebugControl {
public:
    explicit DebugLabel(std::string caption = {}) : DebugControl(Kind::Label, std::move(caption)) {}

    bool wrap = true;      // long text breaks at the panel's edge
    bool emphasis = false; // drawn in the accent colour (headers, marks of a current choice)
};

}  // namespace KestruneTools
