/*
 * Connects the game root's lifecycle to the save front, the notification manager and the log.
 * Awake and Start wrap the base class's steps, Load and Save forward to SaveFront, and
 * OnWorldInited reports the resulting progress.
 */
#include "game/App/BrodixRoot.h"

#include "game/App/GameSave.h"
#include "platform/base/Log.h"
#include "platform/services/Notifications/LocalDateTime.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"
#include "toolkit/core/Build/BuildModeSettings.h"

namespace Brodix {

using KestruneTools::ECSGame::SaveFront;

void BrodixRoot::Awake() {
    // Has to precede the base Awake, so the save setup is in place before the world is built.
    GameSave::Setup();
    GameRootT::Awake();
}

void BrodixRoot::Start() {
    GameRootT::Start();
    // The last callback reads localClock each time it runs, so a clock set after registration
    // still counts.
    KestruneTools::PushNotifications::PushNotificationsManager::AddNotificationConfig(
        "after_game_time", [] { return true; }, [] { return std::string(); },
        [] { return std::string("We miss you! :("); }, [] { return (localClock ? localClock() : services::LocalDateTime::Now()).AddDays(1); });
}

bool BrodixRoot::Load() {
    return SaveFront::TryLoadWorld([this](int from, int to) { OnNewVersion(from, to); });
}

void BrodixRoot::Save() {
    SaveFront::SaveWorld();
}

bool BrodixRoot::IsDevelopBuild() const {
    return KestruneTools::BuildModeSettings::develop();
}

void BrodixRoot::OnWorldInited() {
    GameRootT::OnWorldInited();
    // After every controller's start, so the progress line reads the records as play sees them.
    const int index = levels ? BrodixLevelsController::currLocationInd() : -1;
    engine::Log::Info("{0}: level index {1}, {2} coins, {3} hints",
                      firstLaunch ? "world built from defaults" : "world loaded from the save", index,
                      money ? money->amount() : 0, BrodixTipsCountController::TipsCount());
}

}  // namespace Brodix
