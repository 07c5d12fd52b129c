/*
 * Runs a level's flow from start through play to a single win or loss, and tells the host what to
 * show at each step. Start notes whether the level is new and connects the host, and OnPlay starts
 * the skip, hint and bonus timers. DoLoseOrWin stops them and picks the outcome from starsCount,
 * so the stars must be set before it is called. Most host calls are guarded, so the flow also runs
 * with no host.
 */
#include "game/Sewing/Play/GameManager.h"

#include "game/App/Sound/BrodixMusicManager.h"
#include "game/App/Sound/BrodixSoundManager.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/IGameManagerHost.h"
#include "game/Sewing/Timer/LevelTimer.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Scene/SceneObject.h"

#include <algorithm>
#include <climits>

namespace Brodix {

int GameManager::LevelIndex() const { return host_ ? host_->LevelIndex() : 0; }

float GameManager::SkipLevelDelay() const {
    return static_cast<float>(GameConfig::Current().showSkipLevelAfterSeconds);
}

void GameManager::SetStarsByTornParts(int tornPartsCount) {
    const GameConfig* config = GameConfig::instance();
    // With no config, zero stars are allowed. When the config forbids them, the floor of 1 means
    // this method cannot lead to a loss.
    const int lowest = (config && !config->canGet0Stars) ? 1 : 0;
    // Counted in 64 bits: a count near INT_MIN cannot overflow the subtraction.
    const long long stars = 3LL - tornPartsCount;
    // One torn part gives 2 stars; five give -2, which is raised to the lowest allowed value.
    starsCount = static_cast<int>(std::clamp<long long>(stars, lowest, 3));
}

void GameManager::IncStars() {
    // Guards only against integer overflow; the limit of three belongs to SetStarsByTornParts.
    if (starsCount < INT_MAX) ++starsCount;
}

void GameManager::Start() {
    const int index = LevelIndex();
    // Compared before the stored index is overwritten. A replay of the same level counts as
    // unchanged, which keeps bonusLevelRvWatched and affects the hint delay and bonus timer later.
    _levelChanged = LastLevelIndex != index;
    LastLevelIndex = index;
    if (_levelChanged) bonusLevelRvWatched = false;

    if (Sewing::SewingManager* sewing = Sewing::SewingManager::instance()) {
        // The handler may outlive this object, so it holds a reference that tests false once the
        // manager is gone. host_ is static and needs no capture.
        engine::Ref<GameManager> self(this);
        sewing->WinSequenceStarted.Add([self] {
            if (self && host_) host_->HideCoreGameView();
        });
    }
    if (host_) {
        host_->SetWorldCamera(camera.get());
        host_->LevelManagerReady(*this);
        // The limit is inclusive: with showAdsAfterLevel at 5, index 4 does not activate ads and
        // index 5 does.
        if (index >= GameConfig::Current().showAdsAfterLevel) host_->ActivateAdsWhenReady(*this);
    }
    // Every level object starts the next music track.
    if (BrodixMusicManager* music = BrodixMusicManager::instance()) music->PlayNext();
    if (host_) host_->ShowSwipeTutorial(true);
}

void GameManager::OnPlay() {
    if (host_) {
        host_->ShowSwipeTutorial(false);
        host_->ShowLevelName();
        host_->ShowHomeOrSettings();
    }
    engine::Log::Info("---Game Manager PlayPressed");
    if (host_) host_->ShowMoneyCounter(false);

    const GameConfig& config = GameConfig::Current();
    const bool tipUsed = host_ && host_->TipUsedOnThisLevel();
    // Skip and hint offers share the ads' level limit, and neither starts once a tip was used on
    // this level.
    if (LevelIndex() >= config.showAdsAfterLevel && !tipUsed) {
        // The running flags keep a second press from starting a parallel routine while one still
        // waits.
        if (!skipRunning_) _skipLevelRoutine = StartRoutine(SkipLevelRoutine());
        const bool chain = host_ && host_->IsChainBonusLevel();
        if (!chain && config.showHints && config.popupHints && !popupRunning_) {
            _pupupHintRoutine = StartRoutine(PopupHintRoutine());
        }
    }
    TryStartTimer();
}

engine::Routine GameManager::SkipLevelRoutine() {
    skipRunning_ = true;
    co_await engine::WaitSeconds(SkipLevelDelay());
    // Cleared once the wait is over, so StopTimers does not try to stop a routine that has run
    // out.
    skipRunning_ = false;
    if (host_) host_->ShowSkipButton();
}

engine::Routine GameManager::PopupHintRoutine() {
    popupRunning_ = true;
    const GameConfig& config = GameConfig::Current();
    // A newly entered level waits the configured delay before the first offer; a replay waits ten
    // seconds.
    co_await engine::WaitSeconds(_levelChanged ? static_cast<float>(config.popupHintStartDelay) : 10.0f);
    // Tip use is tested once per period, so the routine ends at the first wake-up after a tip, not
    // at the moment of use.
    while (!(host_ && host_->TipUsedOnThisLevel())) {
        if (host_) host_->OfferPopupHint();
        // Read again on every round, so changed settings apply from the next wait. An interval of
        // 20 and a duration of 5 put offers 25 seconds apart.
        const GameConfig& now = GameConfig::Current();
        // A period of no length would offer every frame; one frame is the shortest wait.
        const float period = static_cast<float>(now.popupHintInterval) + static_cast<float>(now.popupHintDuration);
        if (period > 0.0f) {
            co_await engine::WaitSeconds(period);
        } else {
            co_await engine::NextFrame();
        }
    }
    popupRunning_ = false;
}

void GameManager::TryStartTimer() {
    if (!host_ || !host_->IsBonusLevel()) return;
    if (!GameConfig::Current().bonusLevelInterruption || !_levelChanged) return;
    // One timer per manager at a time, however often play is pressed.
    if (_levelTimer) return;
    LevelTimer& timer = gameObject().AddComponent<LevelTimer>();
    _levelTimer = engine::Ref<LevelTimer>(&timer);
    engine::Ref<GameManager> self(this);
    timer.SubscribeTimerEnd([self] {
        if (GameManager* manager = self.get()) manager->OnTimerEnd();
    });
}

void GameManager::OnTimerEnd() {
    if (Sewing::SewingManager* sewing = Sewing::SewingManager::instance()) {
        // Input and tightening are held while the interruption is shown; only the continued branch
        // below releases them.
        sewing->BlockNeedle();
        sewing->PreventTighting = true;
    }
    if (!host_) return;
    host_->ShowBonusInterruption({this, [this](bool continued) {
                                      if (!continued) return;  // the screen flow leaves the bonus level
                                      if (Sewing::SewingManager* sewing = Sewing::SewingManager::instance()) {
                                          sewing->UnblockNeedle();
                                          sewing->PreventTighting = false;
                                      }
                                      // Kept until the level ends, when DoLoseOrWin passes it to
                                      // the host with the bonus result.
                                      bonusLevelRvWatched = true;
                                      if (host_) host_->BonusContinued();
                                  }});
}

void GameManager::StopTimers() {
    // Only routines still marked as running are stopped. Flags, handles and timer are then
    // cleared, so the second call made through DoWin or DoLose finds nothing to do.
    if (skipRunning_) StopRoutine(_skipLevelRoutine);
    if (popupRunning_) StopRoutine(_pupupHintRoutine);
    skipRunning_ = popupRunning_ = false;
    _skipLevelRoutine = {};
    _pupupHintRoutine = {};
    if (LevelTimer* timer = _levelTimer.get()) engine::Destroy(timer);
    _levelTimer.reset();
}

void GameManager::DoLoseOrWin() {
    // The first outcome stands; later calls return before reaching the host, the timers or the
    // music.
    if (result_ != Result::None) return;
    if (host_) {
        host_->HideLevelName();
        if (host_->IsBonusLevel()) host_->BonusFinished(bonusLevelRvWatched);
    }
    StopTimers();
    if (BrodixMusicManager* music = BrodixMusicManager::instance()) music->Stop();
    // Any nonzero star count wins.
    if (starsCount != 0) {
        DoWin();
    } else {
        DoLose();
    }
}

void GameManager::DoWin() {
    if (result_ != Result::None) return;
    StopTimers();
    if (host_) {
        host_->ShowSwipeTutorial(false);
        host_->HideBonusBorders();
    }
    isLevelFinished_ = true;
    // Set before the host is told, so a call back into any of the outcome methods returns at its
    // guard.
    result_ = Result::Win;
    engine::Log::Info("level won with {0} stars", starsCount);
    if (host_) {
        host_->ShowMoneyCounter(true);
        host_->Won(*this);
    }
    if (BrodixSoundManager* sound = BrodixSoundManager::instance()) sound->Play(SoundPlacement::WinLevel);
    if (host_) host_->ShowSwipeTutorial(false);
}

void GameManager::DoLose() {
    if (result_ != Result::None) return;
    StopTimers();
    // Recorded ahead of the host calls for the same reason as in DoWin.
    result_ = Result::Lose;
    engine::Log::Info("level lost");
    if (host_) {
        host_->ShowMoneyCounter(false);
        host_->Lost(*this);
    }
}

}  // namespace Brodix
