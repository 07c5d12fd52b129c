/*
 * Turns game events into publisher SDK calls, and separately builds parameter lists that are
 * handed back to the caller. The two sides share no state: the event methods only format a name
 * and send it, while the builders use the static start time, the static ad flag and counters kept
 * in the player preferences. Because of that state the builders work in pairs: LevelStartAM before
 * LevelFinishAM, and OnAdPressed before OnAdShowingFinished.
 */
#include "game/App/HCAnalyticsManager.h"

#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/services/PublisherSdk.h"
#include "toolkit/core/Time/GameTime.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace Brodix {

namespace {
services::IPublisherSdk& Sdk() { return services::PublisherSdk::Get(); }
// The enumerator's own spelling becomes part of the event name, so renaming one changes what is
// sent. A value with no enumerator is reported as "Regular".
std::string TypeName(LevelType type) { return boost::describe::enum_to_string(type, "Regular"); }
// The enumerator's name is also the storage key, so renaming it would leave the stored count
// behind. A value with no enumerator shares the level_count entry.
std::string CounterKey(CountersType type) { return boost::describe::enum_to_string(type, "level_count"); }
}  // namespace

// Index 12 gives "12" on an ordinary level and "12B" on a bonus one.
std::string HCAnalyticsManager::LevelNumberText(int locationIndex, bool bonusLevel) {
    return fmt::format("{}{}", locationIndex, bonusLevel ? "B" : "");
}

void HCAnalyticsManager::LevelFinish(const std::string& levelNumber, int winStarsCount) {
    Sdk().GameFinished(true, winStarsCount, levelNumber);
}

void HCAnalyticsManager::BonusLevelStart(LevelType levelType) {
    Sdk().CustomEvent(fmt::format("{0}_start", TypeName(levelType)));
}

void HCAnalyticsManager::BonusLevelRVWatched(LevelType levelType) {
    Sdk().CustomEvent(fmt::format("{0}_rvWatched", TypeName(levelType)));
}

void HCAnalyticsManager::BonusLevelFinished(LevelType levelType, bool afterRV) {
    Sdk().CustomEvent(TypeName(levelType) + (afterRV ? "_finished_afterRv" : "_finished_beforeRv"));
}

void HCAnalyticsManager::LevelStart(const std::string& levelNumber) { Sdk().GameStarted(levelNumber); }

void HCAnalyticsManager::BonusLevelStart() { Sdk().CustomEvent("bonusLevel_start"); }

void HCAnalyticsManager::TrackCustomEvent(const std::string& eventName) { Sdk().CustomEvent(eventName); }

void HCAnalyticsManager::LevelFailed(const std::string& /*levelNumber*/) {}

// A counter that has not been stored yet reads as 0.
int HCAnalyticsManager::LoadCounters(CountersType type) { return engine::PlayerPrefs::GetInt(CounterKey(type), 0); }

void HCAnalyticsManager::ResetCounters(CountersType type) { engine::PlayerPrefs::SetInt(CounterKey(type), 0); }

void HCAnalyticsManager::IncAndSaveCounters(CountersType type) {
    const int value = LoadCounters(type);
    // A stored counter at the top of the range stays there instead of wrapping.
    engine::PlayerPrefs::SetInt(CounterKey(type), value == INT32_MAX ? value : value + 1);
}

HCAnalyticsManager::Parameters HCAnalyticsManager::LevelStartAM(const std::string& levelNumber) {
    // LevelFinishAM measures from this moment; without this call it would measure from 0 or from
    // an earlier level's start.
    levelStartTime = KestruneTools::GameTime::time();
    return {{"level_count", std::to_string(LoadCounters(CountersType::level_count))},
            {"level_name", levelNumber},
            {"level_random", "1"}};
}

HCAnalyticsManager::Parameters HCAnalyticsManager::LevelFinishAM(EndGameType result, const std::string& levelNumber) {
    // Rounds down to whole seconds: a start at 12.5 and a finish at 75.9 give 63.4, reported as
    // "63".
    const double seconds = std::floor(static_cast<double>(KestruneTools::GameTime::time()) - levelStartTime);
    // Converting a non-finite or out-of-range double to an integer is undefined, so such values
    // are reported as 0.
    const long long whole = std::isfinite(seconds) && std::fabs(seconds) < 1e15 ? static_cast<long long>(seconds) : 0;
    Parameters p{{"time", std::to_string(whole)},
                 {"result", boost::describe::enum_to_string(result, "win")},
                 {"level_count", std::to_string(LoadCounters(CountersType::level_count))},
                 {"continue", std::to_string(LoadCounters(CountersType::continue_count))},
                 {"level_name", levelNumber},
                 {"level_random", "1"},
                 {"progress", "100"}};
    // The reset comes after the list is built, so a win still reports the continues it took. Any
    // other result keeps the count for the next attempt.
    if (result == EndGameType::win) ResetCounters(CountersType::continue_count);
    return p;
}

HCAnalyticsManager::Parameters HCAnalyticsManager::SkinBought(int ind) { return {{"skin index", std::to_string(ind)}}; }

std::vector<HCAnalyticsManager::Parameters> HCAnalyticsManager::OnAdPressed(int type, const std::string& placement,
                                                                            bool available) {
    // Re-arms the finish report for the ad now being asked for. The flag is shared by all ad
    // types.
    isWatchedSent = false;
    std::vector<Parameters> lists{{{"ad_type", GetAdType(type)},
                                   {"placement", placement},
                                   {"result", available ? "success" : "not_available"},
                                   {"connection", internet() ? "true" : "false"}}};
    // An available ad yields a second list holding only the start result; an unavailable one
    // yields just the first.
    if (available) lists.push_back({{"result", "start"}});
    return lists;
}

HCAnalyticsManager::Parameters HCAnalyticsManager::OnAdShowingFinished(int type, const std::string& placement,
                                                                       const std::string& state) {
    // Only the first finish after a press is reported; a repeated one gets an empty list, which
    // callers must expect.
    if (isWatchedSent) return {};
    isWatchedSent = true;
    return {{"ad_type", GetAdType(type)},
            {"placement", placement},
            {"result", state},
            {"connection", internet() ? "true" : "false"}};
}

HCAnalyticsManager::Parameters HCAnalyticsManager::OnRateUs(const std::string& result) {
    return {{"show_reason", "new_version"}, {"rate_result", result}};
}

void HCAnalyticsManager::SendFB(const std::string&, const Parameters&) {}
void HCAnalyticsManager::SendAM(const std::string&, const Parameters&) {}

std::string HCAnalyticsManager::GetAdType(int type) {
    switch (type) {
        case 0: return "rewarded";
        case 1: return "interstitial";
        default: return "NONE";
    }
}

// Calling an empty std::function throws, so the provider is tested first.
bool HCAnalyticsManager::internet() { return internetProvider ? internetProvider() : true; }

}  // namespace Brodix
