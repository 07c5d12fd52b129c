/*
 * Searches, parses, measures and rewrites UTF-8 text. Lengths, character indexes and edit
 * distances are in UTF-16 code units, so those methods convert with Utf8::ToUtf16, work on the
 * units and convert back where they return text, whereas Count, the digit counts and the
 * line-ending changes work on bytes. TryParse passes through NormalizeNumber before
 * std::from_chars, and ReplaceLineWith builds on GetLineWith and GetLineWithCharInd. The clipboard
 * backend and the InitStringBuilder buffer are the state shared between calls.
 */
#include "toolkit/core/Utils/StringUtils.h"

#include "platform/engine/Scene/Application.h"

#include "toolkit/core/Utils/UnicodeCategories.h"
#include "toolkit/core/Utils/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace KestruneTools {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only. The size check comes first because std::equal reads b for the whole
// length of a.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

constexpr std::string_view kCurrencySign = "\xC2\xA4";

bool EatCurrency(std::string_view& s) {
    if (s.starts_with(kCurrencySign)) {
        s.remove_prefix(kCurrencySign.size());
        return true;
    }
    return false;
}

bool EatCurrencyBack(std::string_view& s) {
    if (s.ends_with(kCurrencySign)) {
        s.remove_suffix(kCurrencySign.size());
        return true;
    }
    return false;
}

// Reduces a number in the accepted styles to the plain form "[-]digits[.digits][e[-]digits]"
// that std::from_chars reads; "nan" / "inf" for the named values. Empty on failure.
std::string NormalizeNumber(std::string_view input) {
    // A copy is needed because commas become points here, and s views that copy from now on. 1,5
    // reads as 1.5, while 1,234.5 gets two points and fails.
    std::string text(input);
    std::replace(text.begin(), text.end(), ',', '.');
    std::string_view s = Trim(text);

    bool negative = false;
    bool signSeen = false;
    bool parens = false;
    // Parentheses mean negative, so (5) becomes -5; a sign inside them is not taken, so (-5)
    // fails.
    if (s.starts_with('(') && s.ends_with(')') && s.size() >= 2) {
        parens = true;
        negative = true;
        s = s.substr(1, s.size() - 2);
    }
    // The currency sign may stand on either side of a leading sign, hence a try before and after
    // it.
    EatCurrency(s);
    if (!parens && (s.starts_with('+') || s.starts_with('-'))) {
        negative = s.front() == '-';
        signSeen = true;
        s.remove_prefix(1);
    }
    EatCurrency(s);
    EatCurrencyBack(s);
    // A trailing sign counts only when no other sign was seen: 5- gives -5, but -5- fails.
    if (!parens && !signSeen && (s.ends_with('+') || s.ends_with('-'))) {
        negative = s.back() == '-';
        s.remove_suffix(1);
        EatCurrencyBack(s);
    }

    if (EqualsIgnoreCase(s, "infinity")) return negative ? "-inf" : "inf";
    if (EqualsIgnoreCase(s, "nan")) return "nan";

    std::string out = negative ? "-" : "";
    std::size_t i = 0;
    // Counts digits on both sides of the point, so .5 and 5. pass but a lone point does not.
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
    if (i < s.size() && s[i] == '.') {
        out += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++digits;
    }
    if (digits == 0) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            if (s[i] == '-') out += '-';
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') out += s[i++], ++expDigits;
        if (expDigits == 0) return {};
    }
    if (i != s.size()) return {};
    return out;
}

// Writes val only on success. Text that is well formed but out of range fails as well: 1e39 is too
// large for float yet fits double.
template <class T>
bool ParseNumber(std::string_view str, T& val) {
    const std::string plain = NormalizeNumber(str);
    if (plain.empty()) return false;
    T result{};
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    if (ec != std::errc() || end != plain.data() + plain.size()) return false;
    val = result;
    return true;
}

std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    // std::from_chars does not accept a leading plus.
    if (s.starts_with('+')) s.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// 1.2-preview.3 is cut to 1.2 and gives the parts 1 and 2. The parts view the caller's text, and
// an empty input gives one empty part.
std::vector<std::string_view> SplitVersion(std::string_view v) {
    if (const auto cut = v.find("-preview"); cut != std::string_view::npos) v = v.substr(0, cut);
    std::vector<std::string_view> parts;
    for (;;) {
        const auto dot = v.find('.');
        parts.push_back(v.substr(0, dot));
        if (dot == std::string_view::npos) break;
        v.remove_prefix(dot + 1);
    }
    return parts;
}

// The first `maxUnits` code units, never ending between the two halves of a surrogate pair.
std::string FirstUnits(std::string_view s, int maxUnits) {
    const std::u16string u = Utf8::ToUtf16(s);
    std::size_t n = std::min(u.size(), static_cast<std::size_t>(std::max(maxUnits, 0)));
    // A letter followed by a surrogate pair, cut at 2, would keep half the pair, so n drops to 1.
    if (n > 0 && n < u.size() && u[n - 1] >= 0xD800 && u[n - 1] <= 0xDBFF) --n;
    return Utf8::FromUtf16(std::u16string_view(u).substr(0, n));
}

// Scans left to right without looking again at inserted text. The from text must not be empty, or
// pos would never advance and the loop would not end.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const auto hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// An empty clipboard holds nothing that pastes as text.
StringUtils::ClipboardBackend ApplicationClipboard() {
    return {
        [](const std::string& text) { engine::Application::SetClipboard(text); },
        []() -> std::optional<std::string> {
            std::string text = engine::Application::clipboard();
            if (text.empty()) return std::nullopt;
            return text;
        },
    };
}

StringUtils::ClipboardBackend& Clipboard() {
    static StringUtils::ClipboardBackend backend = ApplicationClipboard();
    return backend;
}

}  // namespace

// Replaces notations such as 0x41 with the character they name, here A. Each pass handles the
// first notation and repeats of its text; a token has at least three units and its character at
// most two, so the text shrinks and the loop ends.
std::string StringUtils::WithUTF32Support(std::string_view str) {
    std::u16string s = Utf8::ToUtf16(str);
    for (;;) {
        const std::size_t p = s.find(u"0x");
        if (p == std::u16string::npos) break;
        const std::size_t n = s.size();
        if (p + 3 >= n) break;  // a notation needs three characters after its position

        // The token runs on through every letter or digit, so 0x41z is one token and throws
        // instead of giving A and z.
        std::size_t e = p + 2;
        while (e < n - 1 && IsLetterOrDigit(s[e + 1])) ++e;
        const std::u16string token = s.substr(p, e - p + 1);

        std::uint32_t cp = 0;
        for (std::size_t i = 2; i < token.size(); ++i) {
            const char16_t c = token[i];
            int digit = -1;
            if (c >= u'0' && c <= u'9') digit = c - u'0';
            else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
            // Testing cp before the multiplication keeps it from wrapping: at most 0x10FFFF * 16 +
            // 15 fits in 32 bits.
            if (digit < 0 || cp > 0x10FFFF)
                throw std::invalid_argument("malformed code point notation \"" + Utf8::FromUtf16(token) + "\"");
            cp = cp * 16 + static_cast<std::uint32_t>(digit);
        }
        // Surrogate values are no characters by themselves, so they are refused like values past
        // the Unicode limit.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            throw std::invalid_argument("no valid code point: \"" + Utf8::FromUtf16(token) + "\"");

        std::u16string ch;
        // 0x1F600 leaves 0xF600 after the subtraction; its upper ten bits 0x3D give 0xD83D and its
        // lower ten 0x200 give 0xDE00.
        if (cp >= 0x10000) {
            ch += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            ch += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            ch += static_cast<char16_t>(cp);
        }
        std::u16string replaced;
        std::size_t pos = 0;
        for (std::size_t hit; (hit = s.find(token, pos)) != std::u16string::npos; pos = hit + token.size())
            replaced.append(s, pos, hit - pos).append(ch);
        replaced.append(s, pos);
        s = std::move(replaced);
    }
    return Utf8::FromUtf16(s);
}

// Overlapping hits count, since the search resumes one byte after the start of the last hit: aa
// occurs twice in aaa.
int StringUtils::Count(std::string_view s, std::string_view str) {
    if (s.empty() || str.empty()) return 0;
    int count = 0;
    for (std::size_t p = s.find(str); p != std::string_view::npos; p = s.find(str, p + 1)) ++count;
    return count;
}

// A backend lacking either function restores the application clipboard, so passing an empty one
// resets it.
void StringUtils::SetClipboardBackend(ClipboardBackend backend) {
    Clipboard() = backend.set && backend.get ? std::move(backend) : ApplicationClipboard();
}

void StringUtils::CopyToClipboard(std::string_view text) { Clipboard().set(std::string(text)); }

std::optional<std::string> StringUtils::PasteFromClipboard() { return Clipboard().get(); }

bool StringUtils::TryParse(std::string_view str, float& val) { return ParseNumber(str, val); }

bool StringUtils::TryParse(std::string_view str, double& val) { return ParseNumber(str, val); }

// Compares parts from the left and stops at the first difference. Extra parts in checkedVersion
// are ignored, so 1.2.5 meets 1.2, while a missing part fails, so 1.2 does not meet 1.2.0. Parts
// after the deciding one are not parsed and cannot throw.
bool StringUtils::VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion) {
    const auto minParts = SplitVersion(minVersion);
    const auto checkedParts = SplitVersion(checkedVersion);
    for (std::size_t i = 0; i < minParts.size(); ++i) {
        if (i >= checkedParts.size()) return false;
        const auto a = ParseInt(minParts[i]);
        const auto b = ParseInt(checkedParts[i]);
        if (!a || !b)
            throw std::invalid_argument("cant parse verisons: " + std::string(minVersion) + " or " +
                                        std::string(checkedVersion));
        if (*b < *a) return false;
        if (*b > *a) return true;
    }
    return true;
}

// Keeps two rows of the distance table instead of all of it: prev for the first i - 1 units of a,
// curr for the first i. Going from cat to cut gives 1.
int StringUtils::LevenshteinDistance(std::string_view s, std::string_view t) {
    const std::u16string a = Utf8::ToUtf16(s);
    const std::u16string b = Utf8::ToUtf16(t);
    if (a.empty()) return static_cast<int>(b.size());
    if (b.empty()) return static_cast<int>(a.size());
    std::vector<int> prev(b.size() + 1), curr(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        curr[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            curr[j] = std::min({prev[j] + 1, curr[j - 1] + 1, prev[j - 1] + cost});
        }
        std::swap(prev, curr);
    }
    // The swap has moved the last finished row into prev.
    return prev[b.size()];
}

// Hands out the same static buffer each time. Copy the text out before the next call, which clears
// what earlier references see.
std::string& StringUtils::InitStringBuilder() {
    static std::string sb;
    sb.clear();
    return sb;
}

std::string StringUtils::ClampLength(std::string_view str, int maxChars) { return FirstUnits(str, maxChars); }

std::string StringUtils::WithMaxLength(std::string_view s, int maxLength) { return FirstUnits(s, maxLength); }

std::string StringUtils::ToPrintable(std::string_view str, std::string_view whenNullOrEmpty) {
    return std::string(str.empty() ? whenNullOrEmpty : str);
}

// Characters outside the 16-bit range count as two.
int StringUtils::LengthSafe(std::string_view s) { return static_cast<int>(Utf8::ToUtf16(s).size()); }

std::string StringUtils::FirstLine(std::string_view s) { return std::string(s.substr(0, s.find('\n'))); }

char16_t StringUtils::GetCharSafe(std::string_view text, int ind) {
    const std::u16string u = Utf8::ToUtf16(text);
    if (ind < 0 || static_cast<std::size_t>(ind) >= u.size()) return u'\0';
    return u[static_cast<std::size_t>(ind)];
}

bool StringUtils::IsLetter(char16_t ch) { return UnicodeCategories::IsLetter(ch); }

bool StringUtils::IsDigit(char16_t ch) { return UnicodeCategories::IsDigit(ch); }

int StringUtils::DigitsCount(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), IsAsciiDigit));
}

int StringUtils::LowerCaseLettersCount(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
}

std::string StringUtils::RemoveDigits(std::string_view s) {
    std::string out(s);
    std::erase_if(out, IsAsciiDigit);
    return out;
}

std::string StringUtils::Repeat(std::string_view s, int count) {
    std::string out;
    if (count <= 0) return out;
    out.reserve(s.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.append(s);
    return out;
}

std::string StringUtils::If(std::string_view str, bool condition) { return condition ? std::string(str) : std::string(); }

std::string StringUtils::ToLf(std::string_view text) {
    std::string out(text);
    std::erase(out, '\r');
    return out;
}

// Carriage returns directly before a break or at the end of the text are dropped first, so
// converting CRLF text to CRLF does not double them. No ending is added after the last piece.
std::string StringUtils::WithLineEndings(std::string_view text, std::string_view lineEndings) {
    std::string out;
    for (;;) {
        const auto lf = text.find('\n');
        std::string_view piece = text.substr(0, lf);
        while (piece.ends_with('\r')) piece.remove_suffix(1);
        out.append(piece);
        if (lf == std::string_view::npos) break;
        out.append(lineEndings);
        text.remove_prefix(lf + 1);
    }
    return out;
}

// An index equal to the length is allowed and means the end of the text. In ab, line feed, cd,
// index 3 gives cd and index 2, the line feed itself, gives an empty string.
std::string StringUtils::GetLineWithCharInd(std::string_view s, int characterInd) {
    const std::u16string u = Utf8::ToUtf16(s);
    if (characterInd < 0 || static_cast<std::size_t>(characterInd) > u.size())
        throw std::out_of_range("character index " + std::to_string(characterInd) + " outside a text of " +
                                std::to_string(u.size()));
    const auto ind = static_cast<std::size_t>(characterInd);
    const auto lastLf = u.rfind(u'\n', ind);
    const std::size_t start = lastLf == std::u16string::npos ? 0 : lastLf + 1;
    // On the last line find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(u.find(u'\n', ind), u.size());
    if (end <= start) return {};
    std::u16string_view line = std::u16string_view(u).substr(start, end - start);
    while (!line.empty() && (line.front() == u'\r' || line.front() == u'\n')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == u'\r' || line.back() == u'\n')) line.remove_suffix(1);
    return Utf8::FromUtf16(line);
}

// Searches in UTF-16 because GetLineWithCharInd expects the index in those units; the first match
// decides.
std::optional<std::string> StringUtils::GetLineWith(std::string_view s, std::string_view text) {
    const std::u16string u = Utf8::ToUtf16(s);
    const std::size_t at = u.find(Utf8::ToUtf16(text));
    if (at == std::u16string::npos) return std::nullopt;
    return GetLineWithCharInd(s, static_cast<int>(at));
}

std::string StringUtils::ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine) {
    return ReplaceLineWith(s, text, [&](const std::string&) { return std::string(replacingLine); });
}

std::string StringUtils::ReplaceLineWith(std::string_view s, std::string_view text,
                                         const std::function<std::string(const std::string&)>& replaceLine) {
    const auto line = GetLineWith(s, text);
    if (!line) throw std::invalid_argument("no line holds \"" + std::string(text) + "\"");
    // ReplaceAll cannot search for an empty line.
    if (line->empty()) throw std::invalid_argument("the line holding \"" + std::string(text) + "\" is empty");
    return ReplaceAll(s, *line, replaceLine(*line));
}

}  // namespace KestruneTools
