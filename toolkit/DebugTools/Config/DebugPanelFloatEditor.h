#pragma once
// A float field of the config editor: a comma reads as the decimal point ("0,25" is 0.25);
// exponents are accepted; NaN and infinities are not.
#include "toolkit/DebugTools/Config/DebugPanelNumberEditor.h"

namespace KestruneTools {

class DebugPanelFloatEditor : public DebugPanelNumberEditor<float> {
public:
    std::pair<bool, float> TryParse(const std::string& text) const override {
        float v = 0.0f;
        const bool ok = DebugNumberText::TryParseLenient(text, v);
        return {ok, v};
    }
};

}  // namespace KestruneTools
