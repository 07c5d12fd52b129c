/*
 * Reads the switch from the stored preference, and writes it through the manager when there is one
 * so that the music reacts at once.
 */
#include "game/App/Sound/BrodixMusicSettingsView.h"

#include "game/App/Sound/BrodixMusicManager.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

namespace Brodix {

bool BrodixMusicSettingsView::value() const { return BrodixMusicManager::on(); }

void BrodixMusicSettingsView::SetValue(bool value) {
    if (BrodixMusicManager* music = BrodixMusicManager::instance()) {
        music->SetOn(value);
    } else {
        KestruneTools::PrefsUtils::SetBool(BrodixMusicManager::PrefsKey, value);
    }
}

}  // namespace Brodix
