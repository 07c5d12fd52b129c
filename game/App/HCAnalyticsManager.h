#pragma once
// The game's front to the analytics side of the publisher SDK: the game-finished event that
// closes every won level and the custom events around bonus levels. Custom events go out with
// their name alone. The game-started event is sent by the levels controller itself.
//
// Around one level the SDK receives, in order: GameStarted("<index>") when play is pressed and
// on a bonus level "<LevelType>_start"; on a bonus level with the interruption, after its
// continue video, "<LevelType>_rvWatched"; when a bonus level ends, won or lost,
// "<LevelType>_finished_beforeRv" (or "_finished_afterRv" after a watched video, which no step
// of the game marks); when the win window closes, GameFinished(true, stars or 0 after a skip,
// "<index>" with "B" on a bonus level). A lost level sends no game-finished event.
//
// It also keeps parameter builders and stored counters for analytics back ends the game does
// not use: they build their lists and send nothing (the two counters are therefore never
// written in play).
#include "game/App/CountersType.h"
#include "game/App/EndGameType.h"
#include "game/App/LevelType.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Brodix {

class HCAnalyticsManager {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    HCAnalyticsManager() = default;  // never used; everything is static

    inline static float levelStartTime = 0;  // game time of the last LevelStartAM
    inline static bool isWatchedSent = false;

    // The level number text of the game-finished event: the location index in decimal, with
    // "B" appended on a bonus level.
    static std::string LevelNumberText(int locationIndex, bool bonusLevel);

    static void LevelFinish(const std::string& levelNumber, int winStarsCount);
    static void BonusLevelStart(LevelType levelType);
    static void BonusLevelRVWatched(LevelType levelType);
    static void BonusLevelFinished(LevelType levelType, bool afterRV);
    static void LevelStart(const std::string& levelNumber);
    static void BonusLevelStart();
    static void TrackCustomEvent(const std::string& eventName);
    static void LevelFailed(const std::string& levelNumber);

    static int LoadCounters(CountersType type);
    static void ResetCounters(CountersType type);
    static void IncAndSaveCounters(CountersType type);

    // Builders: each returns the parameters it built (in order) and sends nothing.
    static Parameters LevelStartAM(const std::string& levelNumber);
    static Parameters LevelFinishAM(EndGameType result, const std::string& levelNumber);
    static Parameters SkinBought(int ind);
    // `type`: the toolkit ads module's ad type (0 rewarded video, 1 interstitial).
    static std::vector<Parameters> OnAdPressed(int type, const std::string& placement, bool available);
    static Parameters OnAdShowingFinished(int type, const std::string& placement, const std::string& state);
    static Parameters OnRateUs(const std::string& result);
    static void SendFB(const std::string& eventName, const Parameters& parameters);
    static void SendAM(const std::string& eventName, const Parameters& parameters);

    static std::string GetAdType(int type);
    // Whether any internet connection is reported; the desktop reports one unless a provider
    // (the connection checker, or a test) says otherwise.
    static bool internet();
    inline static std::function<bool()> internetProvider;
};

}  // namespace Brodix
