/*
 * Each public operation hands its stored callback to RunOrLog(), which runs it or logs that the
 * target is absent, so callers need no check of their own. Reset() empties all four callbacks.
 */
#include "game/App/Levels/BrodixFlowLinks.h"

#include "platform/base/Log.h"

namespace Brodix {

namespace {
template <class... Args>
void RunOrLog(const services::SdkCallback<Args...>& link, const char* call, const char* missing, Args... args) {
    // The order of the test matters: an empty link is never run, and a Run() that returns false
    // ends in the same log line.
    if (!link || !link.Run(args...)) engine::Log::Info("{0} skipped: {1} is not in the game", call, missing);
}
}  // namespace

void BrodixFlowLinks::ShowMainMenuWindow() { RunOrLog(showMainMenuWindow, "ShowMainMenuWindow", "the screen flow"); }
void BrodixFlowLinks::GoToNextLevel(bool isBonus) { RunOrLog(goToNextLevel, "GoToNextLevel", "the screen flow", isBonus); }
void BrodixFlowLinks::ShowClosetWindow() { RunOrLog(showClosetWindow, "ShowClosetWindow", "the screen flow"); }
void BrodixFlowLinks::UnlockClosetFloor() { RunOrLog(unlockClosetFloor, "UnlockFloor", "the toys closet"); }

void BrodixFlowLinks::Reset() {
    showMainMenuWindow = {};
    goToNextLevel = {};
    showClosetWindow = {};
    unlockClosetFloor = {};
}

}  // namespace Brodix
