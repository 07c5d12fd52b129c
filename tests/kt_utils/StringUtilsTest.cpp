/*
 * Checks string helpers for notation replacement, counting, clipboard access, number and version
 * parsing, edit distance, and cutting text by length or line. Text goes in and out as UTF-8, while
 * lengths and positions count UTF-16 code units, so an emoji takes two. Many tests loop over a
 * local table and name the current row with SCOPED_TRACE, so a failure shows which input broke.
 * The clipboard test replaces the backend in use and is one sequence whose order matters.
 */
#include "toolkit/core/Utils/StringUtils.h"

#include "platform/engine/Scene/Application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using KestruneTools::StringUtils;

TEST(StringUtils, WithUTF32SupportReplacesNotations) {
    struct Case {
        const char* in;
        const char* out;
    };
    // One digit after 0x is left as plain text, while 0x41 becomes A. The notation ends at the
    // first character that is neither letter nor digit, which is why the exclamation mark after
    // 0x42 survives.
    const Case cases[] = {
        {"Hi 0x1F600 there", "Hi \xF0\x9F\x98\x80 there"},
        {"ends 0x41", "ends A"},
        {"lone 0x4", "lone 0x4"},
        {"no notation", "no notation"},
        {"0x41 and 0x41 and 0x42!", "A and A and B!"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(StringUtils::WithUTF32Support(c.in), c.out);
    }
    // The run after "0x" takes every following letter or digit, so two notations written back
    // to back form one token that is no number.
    for (const char* bad : {"x 0x1G600 y", "x 0x110000 y", "x 0xD800 y", "0xFFFFFFFFF1", "0x263A0x263A"}) {
        // The inputs fail for different reasons: G is no hex digit, 0x110000 lies just past the
        // last code point 0x10FFFF, 0xD800 is a surrogate and no character by itself, and
        // 0xFFFFFFFFF1 does not fit in 32 bits.
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringUtils::WithUTF32Support(bad), std::invalid_argument);
    }
}

TEST(StringUtils, CountCountsOverlappingOccurrences) {
    // Matches may share characters: the pair is found at positions 0 and 1 here, and "aa" at 0, 1
    // and 2 in "aaaa". An empty pattern counts as 0 rather than matching between characters.
    EXPECT_EQ(StringUtils::Count("\n\n\n", "\n\n"), 2);
    EXPECT_EQ(StringUtils::Count("", "\n\n"), 0);
    EXPECT_EQ(StringUtils::Count("aaaa", "aa"), 3);
    EXPECT_EQ(StringUtils::Count("A:\n{}\n\nB:\n{}\n\n", "\n\n"), 2);
    EXPECT_EQ(StringUtils::Count("abc", ""), 0);
}

TEST(StringUtils, ClipboardRoundTripsThroughBackend) {
    StringUtils::CopyToClipboard("Config:\n{\"a\":1}");
    EXPECT_EQ(StringUtils::PasteFromClipboard(), "Config:\n{\"a\":1}");

    std::optional<std::string> system;
    // The backend holds the copy function first and the paste function second. Both lambdas
    // capture the local `system` by reference, so the backend has to be replaced before this test
    // returns. An unset `system` must come through as no text.
    StringUtils::SetClipboardBackend({[&](const std::string& t) { system = t; }, [&] { return system; }});
    EXPECT_EQ(StringUtils::PasteFromClipboard(), std::nullopt);
    StringUtils::CopyToClipboard("x");
    EXPECT_EQ(system, "x");

    // Without a backend of its own the application's clipboard is used; empty pastes as none.
    StringUtils::SetClipboardBackend({});
    StringUtils::CopyToClipboard("from the debug panel");
    EXPECT_EQ(engine::Application::clipboard(), "from the debug panel");
    engine::Application::SetClipboard("");
    EXPECT_EQ(StringUtils::PasteFromClipboard(), std::nullopt);
}

TEST(StringUtils, TryParseAcceptsCommaAndNumberStyles) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A comma is read as the decimal mark, so "1,000.5" has two marks and fails. A trailing minus
    // or parentheses make the number negative, but only one sign is allowed, which rules out
    // "(-1)" and "--1". A currency sign in front is accepted.
    const Case cases[] = {
        {"1,5", true, 1.5},        {"1.5", true, 1.5},      {"  -2.25 ", true, -2.25},
        {"+3", true, 3},           {"4-", true, -4},        {"(7)", true, -7},
        {"1e3", true, 1000},       {"2,5E-1", true, 0.25},  {".5", true, 0.5},
        {"5.", true, 5},           {"\xC2\xA4" "3", true, 3}, {"abc", false, 0},
        {"", false, 0},            {"1,000.5", false, 0},   {"1e", false, 0},
        {"--1", false, 0},         {"1 2", false, 0},       {"(-1)", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 99, so a value written by a failed parse, even a 0, would show up.
        double d = 99;
        float f = 99;
        EXPECT_EQ(StringUtils::TryParse(c.text, d), c.ok);
        EXPECT_EQ(StringUtils::TryParse(c.text, f), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d, c.value);
            EXPECT_FLOAT_EQ(f, static_cast<float>(c.value));
        } else {
            EXPECT_EQ(d, 99);  // untouched on failure
        }
    }
    double inf = 0;
    EXPECT_TRUE(StringUtils::TryParse("-Infinity", inf));
    EXPECT_TRUE(std::isinf(inf) && inf < 0);
    // 1e400 is beyond the range of double as well as float. It must fail instead of turning into
    // infinity, although infinity written as a word is accepted.
    float huge = 0;
    EXPECT_FALSE(StringUtils::TryParse("1e400", huge));
}

TEST(StringUtils, VersionGreaterEquals) {
    struct Case {
        const char* min;
        const char* checked;
        bool result;
    };
    // The rows ask whether `checked` is at least `min`. Parts compare as numbers, so 1.9 does not
    // reach 1.10. A version that runs out of parts is the lower one: 1.2 does not satisfy 1.2.3. A
    // preview suffix does not lower a version, so 1.0-preview.7 satisfies 1.0.
    const Case cases[] = {
        {"1.2", "1.2.3", true},  {"1.3", "1.2.3", false},      {"1.0-preview", "1.0", true},
        {"1.2.3", "1.2", false}, {"1.10", "1.9", false},        {"2", "10", true},
        {"1.2", "1.2", true},    {"1.0", "1.0-preview.7", true}, {"1.x", "1.0", false},
    };
    // A part that is no integer fails, but only once it is compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.min) + " vs " + c.checked);
        if (std::string(c.min) == "1.x") {
            // EXPECT_THROW would check only the type; the catch block also compares the message,
            // letter for letter.
            try {
                StringUtils::VersionGreaterEquals(c.min, c.checked);
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "cant parse verisons: 1.x or 1.0");
            }
            continue;
        }
        EXPECT_EQ(StringUtils::VersionGreaterEquals(c.min, c.checked), c.result);
    }
    EXPECT_TRUE(StringUtils::VersionGreaterEquals("1.2", "2.x"));  // decided before the bad part
}

TEST(StringUtils, LevenshteinDistance) {
    struct Case {
        const char* s;
        const char* t;
        int d;
    };
    // "flaw" becomes "lawn" by dropping f and adding n. The accented e is two UTF-8 bytes but one
    // code unit, so replacing it costs 1, while deleting the emoji costs 2.
    const Case cases[] = {{"flaw", "lawn", 2}, {"", "abc", 3}, {"abc", "", 3}, {"kitten", "sitting", 3},
                          {"same", "same", 0}, {"\xC3\xA9", "e", 1}, {"\xF0\x9F\x98\x80", "", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s) + "/" + c.t);
        EXPECT_EQ(StringUtils::LevenshteinDistance(c.s, c.t), c.d);
    }
}

TEST(StringUtils, LengthsAndPositionsCountCodeUnits) {
    // The literal is split before the final b because b is a hex digit and would otherwise be read
    // as part of the \x80 escape.
    const std::string emoji = "a\xF0\x9F\x98\x80" "b";  // a, surrogate pair, b
    EXPECT_EQ(StringUtils::LengthSafe(emoji), 4);
    EXPECT_EQ(StringUtils::LengthSafe(""), 0);
    EXPECT_EQ(StringUtils::GetCharSafe(emoji, 3), u'b');
    // Index 1 returns the high half of the pair, not the whole emoji. Indexes outside 0 to 3
    // return a null character instead of throwing.
    EXPECT_EQ(StringUtils::GetCharSafe(emoji, 1), u'\xD83D');
    EXPECT_EQ(StringUtils::GetCharSafe(emoji, 4), u'\0');
    EXPECT_EQ(StringUtils::GetCharSafe(emoji, -1), u'\0');

    struct Case {
        int max;
        const char* out;
    };
    // A limit of 2 would end between the halves of the emoji, so the result falls back to "a"; a
    // limit of 3 takes it whole. Negative limits act like 0.
    const Case cases[] = {{0, ""}, {1, "a"}, {2, "a"}, {3, "a\xF0\x9F\x98\x80"}, {10, "a\xF0\x9F\x98\x80" "b"}, {-3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(StringUtils::ClampLength(emoji, c.max), c.out);  // a pair is never cut in half
        EXPECT_EQ(StringUtils::WithMaxLength(emoji, c.max), c.out);
    }
}

TEST(StringUtils, CharacterClasses) {
    for (char16_t c : {u'a', u'Z', u'\u00E9', u'\u0416', u'\u4E2D', u'\u02B0'}) EXPECT_TRUE(StringUtils::IsLetter(c)) << int(c);
    for (char16_t c : {u'1', u' ', u'_', u'\u0663', u'\xD83D', u'!'}) EXPECT_FALSE(StringUtils::IsLetter(c)) << int(c);
    // Decimal digits of other scripts count, such as the Arabic-Indic three and the fullwidth
    // five. Superscript two and the Roman numeral one are numeric characters but no decimal
    // digits.
    for (char16_t c : {u'0', u'9', u'\u0663', u'\uFF15'}) EXPECT_TRUE(StringUtils::IsDigit(c)) << int(c);
    for (char16_t c : {u'a', u'\u00B2', u'\u2160'}) EXPECT_FALSE(StringUtils::IsDigit(c)) << int(c);
    EXPECT_TRUE(StringUtils::IsLetterOrDigit(u'\u0663'));

    // The last two bytes encode the Arabic-Indic three, which IsDigit accepts but DigitsCount
    // skips, leaving 1, 2 and 2. The next check shows the same limit for letters: a and c count,
    // the accented e does not.
    EXPECT_EQ(StringUtils::DigitsCount("a1b22\xD9\xA3"), 3);  // ASCII digits only
    EXPECT_EQ(StringUtils::LowerCaseLettersCount("aBc\xC3\xA9"), 2);
    EXPECT_TRUE(StringUtils::HasDigits("x9"));
    EXPECT_FALSE(StringUtils::HasDigits("xyz"));
    EXPECT_EQ(StringUtils::RemoveDigits("P1a2ss3"), "Pass");
}

TEST(StringUtils, SmallConveniences) {
    EXPECT_EQ(StringUtils::Repeat("ab", 3), "ababab");
    EXPECT_EQ(StringUtils::Repeat("ab", 0), "");
    EXPECT_EQ(StringUtils::Repeat("ab", -2), "");
    EXPECT_EQ(StringUtils::If("x", true), "x");
    EXPECT_EQ(StringUtils::If("x", false), "");
    EXPECT_EQ(StringUtils::ToPrintable("", "none"), "none");
    EXPECT_EQ(StringUtils::ToPrintable("v", "none"), "v");
    EXPECT_EQ(StringUtils::FirstLine("one\ntwo"), "one");
    EXPECT_EQ(StringUtils::FirstLine("one"), "one");
    // The text appended here must not show up in the builder that the next call returns.
    StringUtils::InitStringBuilder() += "junk";
    EXPECT_TRUE(StringUtils::InitStringBuilder().empty());
}

TEST(StringUtils, LineEndings) {
    // A carriage return is dropped rather than turned into a break, so "b\rc" joins to "bc" and
    // "\r\r\n" ends up as a single break.
    EXPECT_EQ(StringUtils::ToLf("a\r\nb\rc"), "a\nbc");
    EXPECT_EQ(StringUtils::ToCrLf("a\nb\r\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(StringUtils::WithLineEndings("a\r\nb", "|"), "a|b");
    EXPECT_EQ(StringUtils::ToCrLf(""), "");
}

TEST(StringUtils, LinesByPositionAndText) {
    const std::string text = "first\r\nsecond line\nthird";
    struct Case {
        int ind;
        const char* line;
    };
    // "first" fills 0 to 4, with \r at 5 and \n at 6; "second line" fills 7 to 17, with \n at 18;
    // "third" fills 19 to 23. The \r still belongs to "first", the \n at 18 gives an empty line,
    // and 24, the length of the text, still gives the last line.
    const Case cases[] = {{0, "first"}, {3, "first"}, {5, "first"}, {7, "second line"}, {18, ""}, {19, "third"}, {24, "third"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ind);
        EXPECT_EQ(StringUtils::GetLineWithCharInd(text, c.ind), c.line);
    }
    EXPECT_THROW(StringUtils::GetLineWithCharInd(text, 25), std::out_of_range);
    EXPECT_THROW(StringUtils::GetLineWithCharInd(text, -1), std::out_of_range);

    EXPECT_EQ(StringUtils::GetLineWith(text, "cond"), "second line");
    EXPECT_EQ(StringUtils::GetLineWith(text, "missing"), std::nullopt);

    // All lines containing the needle are replaced whole, not just the matching part. No match is
    // an error, so a caller cannot mistake unchanged text for success.
    EXPECT_EQ(StringUtils::ReplaceLineWith("a=1\nb=2\na=1", "a=", "a=9"), "a=9\nb=2\na=9");
    EXPECT_EQ(StringUtils::ReplaceLineWith("a=1\nb=2", "b", [](const std::string& l) { return l + "0"; }), "a=1\nb=20");
    EXPECT_THROW(StringUtils::ReplaceLineWith("a=1", "zz", "x"), std::invalid_argument);
}
