/*
 * Converts numbers to text and back for the panel's input fields. The strict parsers trim blanks,
 * drop a leading plus and require from_chars to use up the whole rest, regardless of locale. The
 * lenient ones leave the accepted forms to StringUtils::TryParse and add only the check for a
 * finite result. Each parser writes value only on success, so a caller keeps its old number when
 * the text is rejected.
 */
#include "toolkit/DebugTools/Panel/DebugNumberText.h"

#include "toolkit/core/Utils/StringUtils.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace KestruneTools {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string DebugNumberText::Format(int value) { return fmt::format("{}", value); }
// Float has its own overload because fmt prints the shortest text that reads back to the same
// value: 0.1f gives 0.1, but widened to double it would give 0.10000000149011612.
std::string DebugNumberText::Format(float value) { return fmt::format("{}", value); }
std::string DebugNumberText::Format(double value) { return fmt::format("{}", value); }

bool DebugNumberText::TryParseInt(std::string_view text, int& value) {
    std::string_view s = Trim(text);
    // from_chars does not accept a leading plus, so +5 is parsed as 5; a lone plus leaves nothing
    // and is rejected below.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    int parsed = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // 12a stops at the a and 99999999999 is out of range for a 32-bit int; both are rejected.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    value = parsed;
    return true;
}

bool DebugNumberText::TryParseFloat(std::string_view text, float& value) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    float parsed = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // from_chars reads inf and nan as valid numbers, so they have to be ruled out separately.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool DebugNumberText::TryParseLenient(std::string_view text, float& value) {
    float parsed = 0.0f;
    if (!StringUtils::TryParse(text, parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool DebugNumberText::TryParseLenient(std::string_view text, double& value) {
    double parsed = 0.0;
    if (!StringUtils::TryParse(text, parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace KestruneTools
