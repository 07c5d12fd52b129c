/*
 * Turns a locale tag into a SystemLanguage and that into the toolkit's Language. The tag is split
 * into lower-case subtags, the first of which is looked up in a fixed table; later subtags matter
 * only for Chinese. The locale text comes from a replaceable provider or, without one, from SDL.
 * Hindi has no SystemLanguage value, so ToLanguage reads the locale again to recognise it.
 */
#include "toolkit/core/Localization/LanguageUtils.h"

#include "toolkit/core/Localization/LocalizationSettings.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <vector>

namespace KestruneTools {

namespace {

// One table row; several rows may share a language, as the two Hebrew codes do.
struct LanguageCode {
    std::string_view two;    // ISO 639-1, lower case
    std::string_view three;  // ISO 639-2/T
    SystemLanguage language;
};

// "in" and "iw" are the older codes some phones still report for Indonesian and Hebrew.
constexpr std::array<LanguageCode, 26> kCodes{{
    {"ar", "ara", SystemLanguage::Arabic},     {"cs", "ces", SystemLanguage::Czech},
    {"de", "deu", SystemLanguage::German},     {"el", "ell", SystemLanguage::Greek},
    {"en", "eng", SystemLanguage::English},    {"es", "spa", SystemLanguage::Spanish},
    {"fr", "fra", SystemLanguage::French},     {"he", "heb", SystemLanguage::Hebrew},
    {"iw", "heb", SystemLanguage::Hebrew},     {"hi", "hin", SystemLanguage::Unknown},
    {"id", "ind", SystemLanguage::Indonesian}, {"in", "ind", SystemLanguage::Indonesian},
    {"it", "ita", SystemLanguage::Italian},    {"ja", "jpn", SystemLanguage::Japanese},
    {"ko", "kor", SystemLanguage::Korean},     {"nl", "nld", SystemLanguage::Dutch},
    {"pl", "pol", SystemLanguage::Polish},     {"pt", "por", SystemLanguage::Portuguese},
    {"ro", "ron", SystemLanguage::Romanian},   {"ru", "rus", SystemLanguage::Russian},
    {"sv", "swe", SystemLanguage::Swedish},    {"th", "tha", SystemLanguage::Thai},
    {"tr", "tur", SystemLanguage::Turkish},    {"uk", "ukr", SystemLanguage::Ukrainian},
    {"vi", "vie", SystemLanguage::Vietnamese}, {"zh", "zho", SystemLanguage::Chinese},
}};

// Lower-case subtags split at '-', '_', '.' and '@' ("zh_Hant.UTF-8" -> zh, hant, utf, 8).
std::vector<std::string> Subtags(std::string_view locale) {
    // Starts with one empty subtag, so tags[0] exists even for an empty locale.
    std::vector<std::string> out(1);
    for (const char ch : locale) {
        if (ch == '-' || ch == '_' || ch == '.' || ch == '@') {
            out.emplace_back();
        } else {
            // Lowers ASCII letters only, independent of the C locale; other bytes pass through
            // unchanged.
            out.back() += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        }
    }
    return out;
}

// Returns the first row whose two- or three-letter code matches, or nullptr. The argument must
// already be lower case, as Subtags leaves it.
const LanguageCode* Find(const std::string& language) {
    for (const LanguageCode& c : kCodes)
        if (c.two == language || (c.three.size() == 3 && c.three == language)) return &c;
    return nullptr;
}

std::string DefaultLocale() {
    // A mask of 0 asks for every subsystem, so this is true only while none is initialised.
    if (SDL_WasInit(0) == 0) return "en";
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string out = "en";
    // SDL ends its list with an entry whose language is null, so an empty list keeps "en".
    if (locales && locales[0].language) {
        out = locales[0].language;
        if (locales[0].country) out += std::string("_") + locales[0].country;
    }
    // The strings were copied into out above, because they belong to this block; SDL_free accepts
    // null.
    SDL_free(locales);
    return out;
}

LanguageUtils::LocaleProvider& Provider() {
    // A function-local static is built on first use, so callers in other static initialisers find
    // it ready.
    static LanguageUtils::LocaleProvider provider;
    return provider;
}

}  // namespace

void LanguageUtils::SetLocaleProvider(LocaleProvider provider) { Provider() = std::move(provider); }

std::string LanguageUtils::systemLocale() { return Provider() ? Provider()() : DefaultLocale(); }

SystemLanguage LanguageUtils::ParseSystemLanguage(std::string_view locale) {
    const std::vector<std::string> tags = Subtags(locale);
    const LanguageCode* code = Find(tags[0]);
    if (!code) return SystemLanguage::Unknown;
    // Only Chinese looks past the first subtag: "en_US" and "en_GB" both give English.
    if (code->language != SystemLanguage::Chinese) return code->language;
    // The first telling script or region decides, so "zh-Hant-CN" is traditional at "hant" and
    // "cn" is never reached. Unrelated subtags such as "utf" are skipped.
    for (std::size_t i = 1; i < tags.size(); ++i) {
        const std::string& t = tags[i];
        if (t == "hant" || t == "tw" || t == "hk" || t == "mo") return SystemLanguage::ChineseTraditional;
        if (t == "hans" || t == "cn" || t == "sg") return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

std::string LanguageUtils::ThreeLetterLanguageCode(std::string_view locale) {
    // Gives the table's code whichever form came in: "hi_IN" and "hin" both yield "hin".
    const LanguageCode* code = Find(Subtags(locale)[0]);
    return code ? std::string(code->three) : std::string();
}

Language LanguageUtils::ToLanguage(SystemLanguage systemLang) {
    switch (systemLang) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return Language::CHs;
        case SystemLanguage::ChineseTraditional: return Language::CHt;
        case SystemLanguage::English: return Language::EN;
        case SystemLanguage::Indonesian: return Language::IND;
        case SystemLanguage::Russian: return Language::RU;
        case SystemLanguage::Spanish: return Language::ESP;
        case SystemLanguage::Ukrainian: return Language::UA;
        case SystemLanguage::Unknown:
            // Looks at the device's current locale, not at the argument, which cannot tell Hindi
            // from an unlisted language. With "hi_IN" the table gives Unknown, and the code "hin"
            // then selects HIN.
            if (ThreeLetterLanguageCode(systemLocale()) == "hin") return Language::HIN;
            break;
        default: break;
    }
    // Reached by languages without a toolkit counterpart, such as German, and by Unknown when the
    // locale is not Hindi.
    return LocalizationSettings::instance().defaultPlayerLanguage;
}

}  // namespace KestruneTools
