#pragma once
// The localization module's data: languages, keys with their translations, import and export
// options. The game's own texts do not go through it; the toolkit reads defaultPlayerLanguage.
#include "toolkit/core/Localization/Language.h"
#include "toolkit/core/Localization/LocalizationFont.h"
#include "toolkit/core/Localization/LocalizationKeyData.h"
#include "toolkit/core/Settings/SettingsScriptable.h"
#include "toolkit/core/Localization/TextReplacement.h"

#include <vector>

namespace KestruneTools {

class LocalizationSettings : public SettingsScriptable<LocalizationSettings> {
public:
    enum class ExportFormat { CSV = 0, PlainText = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(ExportFormat, CSV, PlainText)

    Language defaultPlayerLanguage = Language::EN;
    Language _playerLanguage = Language::EN;
    std::vector<Language> activeLanguages{Language::EN};
    std::vector<LocalizationKeyData> keys;
    ExportFormat exportFormat = ExportFormat::PlainText;
    // The full-width question mark becomes " ? " on import.
    std::vector<TextReplacement> replaceOnImport{{"\xEF\xBC\x9F", " ? "}};
    std::vector<LocalizationFont> fontSettings{{Language::EN, {}}};

    BOOST_DESCRIBE_CLASS(LocalizationSettings, (),
                         (defaultPlayerLanguage, _playerLanguage, activeLanguages, keys, exportFormat,
                          replaceOnImport, fontSettings),
                         (), ())
};

}  // namespace KestruneTools
