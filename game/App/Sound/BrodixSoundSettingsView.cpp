/*
 * Forwards to the sound manager's static switch, so it works without a manager instance.
 */
#include "game/App/Sound/BrodixSoundSettingsView.h"

#include "game/App/Sound/BrodixSoundManager.h"

namespace Brodix {

bool BrodixSoundSettingsView::value() const { return BrodixSoundManager::on(); }

void BrodixSoundSettingsView::SetValue(bool value) { BrodixSoundManager::SetOn(value); }

}  // namespace Brodix
