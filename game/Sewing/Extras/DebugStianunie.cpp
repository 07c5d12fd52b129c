/*
 * Polls the config and the sewing manager each frame and mirrors them in the overlay. The visible
 * flag splits Update in two: hidden, it only waits for the switch; shown, it refreshes colours and
 * text, then checks whether to hide.
 */
#include "game/Sewing/Extras/DebugStianunie.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

#include <fmt/format.h>

namespace Sewing {

void DebugStianunie::Awake() {
    ComponentHasInstance<DebugStianunie>::Awake();
    Hide();
}

void DebugStianunie::SetShown(bool shown) {
    visible = shown;
    for (ui::Image* indicator : {stianunieIndicator.get(), onesStarTimerIndicator.get()}) {
        if (!indicator) continue;
        // Switching the parent takes everything beside the indicator with it. An indicator without
        // a parent is switched itself.
        engine::Transform* parent = indicator->transform().parent();
        (parent ? parent->gameObject() : indicator->gameObject()).SetActive(shown);
    }
}

void DebugStianunie::Show() { SetShown(true); }
void DebugStianunie::Hide() { SetShown(false); }

void DebugStianunie::Update() {
    const auto& config = Brodix::GameConfig::Current();
    if (!visible) {
        if (config.showDebugDirtyWin) Show();
        return;
    }
    if (const SewingManager* manager = SewingManager::instance()) {
        if (ui::Image* i = stianunieIndicator.get()) i->color = manager->isTighting() ? activeColor : unactiveColor;
        if (ui::Image* i = onesStarTimerIndicator.get()) i->color = manager->dirtyWinStarted ? activeColor : unactiveColor;
        if (ui::Label* label = onesStarTimerText.get()) {
            if (!manager->isFinished && manager->dirtyWinStarted) {
                // With a dirtyWinTimer of 3 and a start at 10, a frame at 11.5 shows 1.5. The
                // value is not clamped, so it turns negative if the flag outlasts the timer.
                const float left = config.dirtyWinTimer - (engine::Time::time() - manager->dirtyWinTime);
                label->SetText(fmt::format("ONE STAR TIMER: {0}", left));
            } else {
                label->SetText("ONE STAR TIMER");
            }
        }
    }
    if (!config.showDebugDirtyWin) Hide();
}

}  // namespace Sewing
