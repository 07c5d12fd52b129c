/*
 * Turns torn parts into stars and stars into a single final result. DoLoseOrWin reads starsCount,
 * so the stars must be set before it is called; DoWin and DoLose each return early once result_ is
 * set.
 */
#include "game/Sewing/GameManager.h"

#include "game/App/Sound/BrodixMusicManager.h"
#include "game/App/Sound/BrodixSoundManager.h"
#include "game/Sewing/GameConfig.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Brodix {

void GameManager::SetStarsByTornParts(int tornPartsCount) {
    const GameConfig* config = GameConfig::instance();
    const int lowest = (config && !config->canGet0Stars) ? 1 : 0;
    // Counted in 64 bits: a count near INT_MIN cannot overflow the subtraction.
    const long long stars = 3LL - tornPartsCount;
    // Five torn parts give 3 - 5 = -2, which becomes 0, or 1 when zero stars are not allowed; no
    // torn parts give 3.
    starsCount = static_cast<int>(std::clamp<long long>(stars, lowest, 3));
}

void GameManager::Start() {
    // Every level object starts the next music track.
    if (BrodixMusicManager* music = BrodixMusicManager::instance()) music->PlayNext();
}

void GameManager::DoLoseOrWin() {
    // The music stops on each call, even when the result is already decided.
    if (BrodixMusicManager* music = BrodixMusicManager::instance()) music->Stop();
    if (starsCount != 0) {
        DoWin();
    } else {
        DoLose();
    }
}

void GameManager::DoWin() {
    if (result_ != Result::None) return;
    isLevelFinished_ = true;
    result_ = Result::Win;
    engine::Log::Info("level won with {0} stars", starsCount);
    if (BrodixSoundManager* sound = BrodixSoundManager::instance()) sound->Play(SoundPlacement::WinLevel);
}

void GameManager::DoLose() {
    if (result_ != Result::None) return;
    result_ = Result::Lose;
    engine::Log::Info("level lost");
}

}  // namespace Brodix
