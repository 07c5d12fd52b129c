#pragma once
// Static text operations. Texts are UTF-8; lengths, positions and "characters" count UTF-16
// code units, as the callers (balance-config transfer, notification texts, debug editors)
// expect. An absent text is the empty text here.
//
// The shared builder and the clipboard are main-thread scratch state: not re-entrant.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace KestruneTools {

class StringUtils {
public:
    static constexpr std::string_view OSLineEnding = "\r\n";

    // Replaces each "0x" code-point notation (e.g. 0x1F600) by the character it names. Throws
    // std::invalid_argument for a notation that is no hexadecimal number or no valid code
    // point.
    static std::string WithUTF32Support(std::string_view str);

    // Occurrences of `str` in `s`, overlapping ones included; 0 for an empty `s` or `str`.
    static int Count(std::string_view s, std::string_view str);

    // The clipboard goes through a backend: by default the application's clipboard (the
    // system one in a window run, in memory when headless); tests may install their own, and
    // a backend missing either function restores the default.
    struct ClipboardBackend {
        std::function<void(const std::string&)> set;
        std::function<std::optional<std::string>()> get;
    };
    static void SetClipboardBackend(ClipboardBackend backend);
    static void CopyToClipboard(std::string_view text);
    // None when the clipboard holds no text.
    static std::optional<std::string> PasteFromClipboard();

    // Accepts "," as the decimal point, surrounding white space, a leading or trailing sign,
    // parentheses for a negative number, an exponent and the neutral currency sign; C locale.
    static bool TryParse(std::string_view str, float& val);
    static bool TryParse(std::string_view str, double& val);

    // Compares dot-separated versions part by part ("-preview" and what follows is ignored).
    // Throws std::invalid_argument "cant parse verisons: ..." when a compared part is no
    // integer.
    static bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion);

    static int LevenshteinDistance(std::string_view s, std::string_view t);

    // The shared builder, cleared.
    static std::string& InitStringBuilder();

    static std::string ClampLength(std::string_view str, int maxChars);
    static std::string WithMaxLength(std::string_view s, int maxLength);
    static std::string ToPrintable(std::string_view str, std::string_view whenNullOrEmpty);
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static int LengthSafe(std::string_view s);
    static std::string FirstLine(std::string_view s);
    // The code unit at `ind`, u'\0' outside the text.
    static char16_t GetCharSafe(std::string_view text, int ind);
    static bool IsLetter(char16_t ch);
    static bool IsDigit(char16_t ch);
    static bool IsLetterOrDigit(char16_t ch) { return IsLetter(ch) || IsDigit(ch); }
    static int DigitsCount(std::string_view s);
    static int LowerCaseLettersCount(std::string_view s);
    static bool HasDigits(std::string_view s) { return DigitsCount(s) > 0; }
    static std::string RemoveDigits(std::string_view s);
    static std::string Repeat(std::string_view s, int count);
    static std::string If(std::string_view str, bool condition);
    static std::string ToLf(std::string_view text);
    static std::string WithLineEndings(std::string_view text, std::string_view lineEndings);
    static std::string ToCrLf(std::string_view text) { return WithLineEndings(text, OSLineEnding); }
    // The line holding code unit `characterInd` (0 to the length), without its line breaks.
    // Throws std::out_of_range outside that.
    static std::string GetLineWithCharInd(std::string_view s, int characterInd);
    // The line holding the first occurrence of `text`; none when it does not occur.
    static std::optional<std::string> GetLineWith(std::string_view s, std::string_view text);
    // Replaces every occurrence of the line holding `text`. Throws std::invalid_argument when
    // no line holds `text` or that line is empty.
    static std::string ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine);
    static std::string ReplaceLineWith(std::string_view s, std::string_view text,
                                       const std::function<std::string(const std::string&)>& replaceLine);
};

}  // namespace KestruneTools
