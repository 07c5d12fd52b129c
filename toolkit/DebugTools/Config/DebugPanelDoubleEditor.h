#pragma once
// A double field of the config editor; read as the float field is.
#include "toolkit/DebugTools/Config/DebugPanelNumberEditor.h"

namespace KestruneTools {

class DebugPanelDoubleEditor : public DebugPanelNumberEditor<double> {
public:
    std::pair<bool, double> TryParse(const std::string& text) const override {
        double v = 0.0;
        const bool ok = DebugNumberText::TryParseLenient(text, v);
        return {ok, v};
    }
};

}  // namespace KestruneTools
