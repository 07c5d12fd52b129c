#pragma once
// Number text of the debug panel's inputs: numbers are shown in their shortest form that reads
// back to the same value (C locale: "." as the decimal point, no group separators), and read
// back only from a text that is a whole number of the kind asked for. Infinite and NaN values
// are never read: a typed "nan" or "1e99" for a float keeps the old value.
#include <string>
#include <string_view>

namespace KestruneTools {

class DebugNumberText {
public:
    static std::string Format(int value);
    static std::string Format(float value);
    static std::string Format(double value);

    // Optional surrounding white space and sign, then digits only, within the range of int.
    static bool TryParseInt(std::string_view text, int& value);
    // The whole text (surrounding white space allowed) as a C-locale number; finite only.
    static bool TryParseFloat(std::string_view text, float& value);
    // As TryParseFloat after reading every comma as the decimal point, with the wider forms
    // StringUtils::TryParse accepts (a trailing sign, parentheses); finite only.
    static bool TryParseLenient(std::string_view text, float& value);
    static bool TryParseLenient(std::string_view text, double& value);
};

}  // namespace KestruneTools
