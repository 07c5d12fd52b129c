// The device's locale read as a system language, and system languages mapped to the toolkit's
// languages.
#include "CoreTestSupport.h"

#include "toolkit/core/Localization/LanguageUtils.h"
#include "toolkit/core/Localization/LocalizationSettings.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>

namespace coretest {
namespace {

using KestruneTools::Language;
using KestruneTools::LanguageUtils;
using KestruneTools::LocalizationSettings;
using KestruneTools::SystemLanguage;

// Checks the path from a device locale to a toolkit language: a locale tag is parsed into a system
// language, which is then mapped to a language or to the configured default. The locale comes from
// a replaceable provider, so tests can pretend to run on any device, and a null provider selects
// the built-in lookup. Provider and default language are global, so the fixture resets the one and
// restores the other after each test.
class LanguageUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        previousDefault_ = LocalizationSettings::instance().defaultPlayerLanguage;
    }
    void TearDown() override {
        LanguageUtils::SetLocaleProvider(nullptr);
        LocalizationSettings::instance().defaultPlayerLanguage = previousDefault_;
    }
    static void SetLocale(std::string locale) {
        // The text is captured by copy, since the provider is called long after this parameter is
        // gone.
        LanguageUtils::SetLocaleProvider([locale] { return locale; });
    }

    // As a member it is constructed before SetUp runs, so it is in place when SetUp asks for the
    // settings.
    TempContent content;
    Language previousDefault_ = Language::EN;
};

TEST_F(LanguageUtilsTest, LocaleTagsReadAsSystemLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Case is ignored, "-" and "_" both separate, and an encoding such as ".UTF-8" is dropped. For
    // Chinese the second part decides: CN or Hans is simplified, TW, HK or Hant traditional, and a
    // bare "zh" stays undecided.
    const Case cases[] = {
        {"en", SystemLanguage::English},
        {"en_US", SystemLanguage::English},
        {"EN-gb", SystemLanguage::English},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"id_ID", SystemLanguage::Indonesian},
        {"in_ID", SystemLanguage::Indonesian},  // the older code
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"es-419", SystemLanguage::Spanish},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"fr_FR", SystemLanguage::French},
        {"hi_IN", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"xx-YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LanguageUtils::ParseSystemLanguage(c.locale), c.language);
    }
    // Hindi parses as Unknown above, so this code is what still identifies it. Two-letter and
    // three-letter forms give the same result, an unknown one gives an empty string.
    EXPECT_EQ(LanguageUtils::ThreeLetterLanguageCode("hi_IN"), "hin");
    EXPECT_EQ(LanguageUtils::ThreeLetterLanguageCode("hin"), "hin");
    EXPECT_EQ(LanguageUtils::ThreeLetterLanguageCode("xx"), "");
}

TEST_F(LanguageUtilsTest, SystemLanguagesMapToLanguagesOrTheDefault) {
    // RU differs from the record's own default of EN, so a fallback fixed to English would be
    // noticed.
    LocalizationSettings::instance().defaultPlayerLanguage = Language::RU;
    struct Case {
        SystemLanguage system;
        const char* locale;  // the device's locale, read for Unknown
        Language language;
    };
    // French and Japanese are recognised but have no toolkit language, so they take the default.
    // Unknown gets a second chance through the locale: "hi_IN" yields HIN, while "xx" ends at the
    // default too.
    const Case cases[] = {
        {SystemLanguage::Chinese, "zh", Language::CHs},
        {SystemLanguage::ChineseSimplified, "zh_CN", Language::CHs},
        {SystemLanguage::ChineseTraditional, "zh_TW", Language::CHt},
        {SystemLanguage::English, "en", Language::EN},
        {SystemLanguage::Indonesian, "id", Language::IND},
        {SystemLanguage::Russian, "ru", Language::RU},
        {SystemLanguage::Spanish, "es", Language::ESP},
        {SystemLanguage::Ukrainian, "uk", Language::UA},
        {SystemLanguage::Unknown, "hi_IN", Language::HIN},
        {SystemLanguage::Unknown, "xx", Language::RU},
        {SystemLanguage::French, "fr", Language::RU},
        {SystemLanguage::French, "hi_IN", Language::RU},  // only Unknown looks at the locale
        {SystemLanguage::Japanese, "ja", Language::RU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << static_cast<int>(c.system));
        SetLocale(c.locale);
        EXPECT_EQ(LanguageUtils::ToLanguage(c.system), c.language);
    }
    // The default is read at each call: French gave RU above and gives ESP after this change.
    LocalizationSettings::instance().defaultPlayerLanguage = Language::ESP;
    EXPECT_EQ(LanguageUtils::ToLanguage(SystemLanguage::French), Language::ESP);

    // Runs through the eight toolkit languages by number; just the two Chinese ones may answer
    // true.
    for (int i = 0; i <= 7; ++i) {
        const auto lang = static_cast<Language>(i);
        EXPECT_EQ(LanguageUtils::IsChinese(lang), lang == Language::CHs || lang == Language::CHt) << i;
    }
}

TEST_F(LanguageUtilsTest, DefaultLocaleIsEnglishWithoutSdlAndSdlsOtherwise) {
    LanguageUtils::SetLocaleProvider(nullptr);
    // A zero mask means that no SDL subsystem is running. Other code in the process may have
    // started one, so the English answer is checked only in that case.
    if (SDL_WasInit(0) == 0) {
        EXPECT_EQ(LanguageUtils::systemLocale(), "en");
    }

    const char* oldLang = std::getenv("LANG");
    const char* oldLanguage = std::getenv("LANGUAGE");
    // The values are copied because the pointers from getenv may become invalid once the
    // environment is changed below.
    const std::optional<std::string> keepLang = oldLang ? std::optional<std::string>(oldLang) : std::nullopt;
    const std::optional<std::string> keepLanguage =
        oldLanguage ? std::optional<std::string>(oldLanguage) : std::nullopt;
    ::setenv("LANG", "uk_UA.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    // The environment must be set before the lookup. LANGUAGE is removed as well because SDL may
    // read it besides LANG and report another locale.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The encoding suffix is gone: "uk_UA.UTF-8" is answered as "uk_UA".
    EXPECT_EQ(LanguageUtils::systemLocale(), "uk_UA");
    EXPECT_EQ(LanguageUtils::systemLanguage(), SystemLanguage::Ukrainian);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // A variable that was absent is removed again rather than left empty. LANGUAGE is already
    // unset here, so it needs work only if it had a value.
    keepLang ? ::setenv("LANG", keepLang->c_str(), 1) : ::unsetenv("LANG");
    if (keepLanguage) ::setenv("LANGUAGE", keepLanguage->c_str(), 1);

    SetLocale("zh-Hant");
    EXPECT_EQ(LanguageUtils::systemLanguage(), SystemLanguage::ChineseTraditional);
}

}  // namespace
}  // namespace coretest
