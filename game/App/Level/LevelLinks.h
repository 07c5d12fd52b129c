#pragma once
// The parts of the game that the level manager's host and the in-level buttons call but that
// are built elsewhere: the screen flow's steps, the store and the settings window, the SDK
// wrapper, analytics and the closet. Each owner fills its entry when it is created; an unset
// entry is logged and does nothing. The level facts and the hints (levelIndex ...
// useTip) read the game root's levels and hints controllers when their entry is unset (tests
// set them), and answer a safe default without a root: index 0, no bonus level, no hint used,
// a balance of 0.
//   LevelLinks::openStore = [this] { ShowStore(); };
#include "game/App/AdPlacement.h"
#include "platform/services/SdkCallback.h"

#include <functional>

namespace engine {
class Component;
}
#include <string>

namespace Brodix {

class LevelLinks {
public:
    // --- Levels controller ---
    static inline std::function<int()> levelIndex;  // unset: the framework's location index
    static inline std::function<bool()> isBonusLevel;
    static inline std::function<bool()> isChainBonusLevel;  // ordered-holes or dot-to-dot
    // The caption of the current bonus pick ("<kind> <number>").
    static inline std::function<std::string()> bonusLevelName;

    // --- Hints ---
    static inline std::function<int()> hintsCount;
    static inline std::function<bool()> tipUsedOnThisLevel;
    static inline std::function<void()> setTipUsedOnThisLevel;
    // Takes a hint (from the balance unless `force`) and marks the level.
    static inline std::function<void(bool force)> useTip;

    // --- Screen flow and windows ---
    static inline std::function<void()> hintUsedStep;  // restarts the level with the hint
    static inline std::function<void()> restartLevel;
    static inline std::function<void()> openStore;
    static inline std::function<void()> showGetCoinsWindow;
    static inline std::function<void()> openSettings;
    static inline std::function<void(services::SdkCallback<bool>)> bonusInterruption;
    static inline std::function<void()> screenFlowReady;  // the level manager is set up
    static inline std::function<void(bool show)> showSwipeTutorial;  // at once

    // --- SDK wrapper (filled by the game's registration) ---
    static inline std::function<void(services::SdkCallback<bool>, AdPlacement)> rewardedShow;
    static inline std::function<void(services::SdkCallback<>, AdPlacement)> interstitialShow;
    // From the ads level on, ads switch on once the SDK is ready; `level` owns the wait.
    static inline std::function<void(engine::Component& level, int locationIndex)> onLevelSetUp;

    // --- Analytics ---
    static inline std::function<void(bool rvWatched)> bonusFinished;
    static inline std::function<void()> bonusRewardedVideo;

    // --- Closet ---
    // The home button instead of the settings button (closet mode, not the first toy's start).
    static inline std::function<bool()> showHomeButton;
    static inline std::function<void(int stars)> levelCompletedInCloset;

    static void Reset();

    // Read with the defaults above.
    static int LevelIndex();
    static bool IsBonusLevel();
    static bool IsChainBonusLevel();
    static int HintsCount();
    static bool TipUsedOnThisLevel();
    static void SetTipUsedOnThisLevel();
    static void UseTip(bool force);

    // Runs `fn` when set, else logs that `what` is not connected.
    template <class F, class... Args>
    static void Call(const F& fn, const char* what, Args&&... args) {
        if (fn) {
            fn(std::forward<Args>(args)...);
        } else {
            LogUnset(what);
        }
    }

    // A rewarded video or an interstitial through the SDK wrapper; without a wrapper the
    // video answers false (logged) and the interstitial completes at once.
    static void Rewarded(services::SdkCallback<bool> onComplete, AdPlacement placement);
    static void Interstitial(services::SdkCallback<> onComplete, AdPlacement placement);

private:
    static void LogUnset(const char* what);
};

}  // namespace Brodix
