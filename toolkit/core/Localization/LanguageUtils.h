#pragma once
// The toolkit's Language for the device's system language. The device's locale (a tag such
// as "en_US", "zh-Hant-TW" or "hi") comes from a provider: by default SDL's first preferred
// locale while SDL is initialised, else "en"; tests set fixed values.
#include "toolkit/core/Localization/Language.h"
#include "toolkit/core/Localization/SystemLanguage.h"

#include <functional>
#include <string>
#include <string_view>

namespace KestruneTools {

class LanguageUtils {
public:
    using LocaleProvider = std::function<std::string()>;
    // An empty provider restores the default.
    static void SetLocaleProvider(LocaleProvider provider);
    static std::string systemLocale();

    // The system language named by a locale tag; Chinese without a script or region is Chinese.
    static SystemLanguage ParseSystemLanguage(std::string_view locale);
    static SystemLanguage systemLanguage() { return ParseSystemLanguage(systemLocale()); }
    // The three-letter code of the locale's language ("hin" for Hindi), empty when not known.
    static std::string ThreeLetterLanguageCode(std::string_view locale);

    // Chinese and Chinese (simplified) -> CHs, Chinese (traditional) -> CHt, English -> EN,
    // Indonesian -> IND, Russian -> RU, Spanish -> ESP, Ukrainian -> UA; Unknown -> HIN when
    // the device's locale is Hindi; everything else -> LocalizationSettings'
    // defaultPlayerLanguage.
    static Language ToLanguage(SystemLanguage systemLang);
    static bool IsChinese(Language lang) { return lang == Language::CHs || lang == Language::CHt; }
};

}  // namespace KestruneTools
