/*
 * Looks a key up in the live localisation table by linear scan.
 */
#include "game/App/Levels/LevelConfig.h"

#include "toolkit/core/Localization/LocalizationSettings.h"

namespace Brodix {

std::string LevelConfig::Translate(const std::string& key) {
    if (key.empty()) return {};
    const auto& table = KestruneTools::LocalizationSettings::instance();
    for (const auto& entry : table.keys) {
        if (entry.localizationKey != key) continue;
        // An empty translation counts as missing, so the search goes on into later entries with
        // the same key.
        for (const auto& t : entry.translations)
            if (t.language == table._playerLanguage && !t.localizedText.empty()) return t.localizedText;
    }
    return key;
}

}  // namespace Brodix
