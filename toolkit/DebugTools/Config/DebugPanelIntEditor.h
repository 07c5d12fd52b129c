#pragma once
// An int field of the config editor: an optional sign and digits (surrounding spaces allowed);
// "12.5" is no int and keeps the old value.
#include "toolkit/DebugTools/Config/DebugPanelNumberEditor.h"

namespace KestruneTools {

class DebugPanelIntEditor : public DebugPanelNumberEditor<int> {
public:
    std::pair<bool, int> TryParse(const std::string& text) const override {
        int v = 0;
        const bool ok = DebugNumberText::TryParseInt(text, v);
        return {ok, v};
    }
};

}  // namespace KestruneTools
