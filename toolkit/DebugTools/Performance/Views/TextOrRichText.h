#pragma once
// Writes whichever of two labels is set: the plain one when present, else the rich one.
#include "toolkit/DebugTools/Panel/DebugLabel.h"

#include <string>

namespace KestruneTools::DebugTools {

class TextOrRichText {
public:
    DebugLabel* _text = nullptr;
    DebugLabel* _textPro = nullptr;

    bool isSet() const { return _text || _textPro; }
    std::string text() const {
        if (_text) return _text->text;
        return _textPro ? _textPro->text : std::string();
    }
    void SetText(std::string value) {
        if (_text) _text->text = std::move(value);
        else if (_textPro) _textPro->text = std::move(value);
    }
};

}  // namespace KestruneTools::DebugTools
