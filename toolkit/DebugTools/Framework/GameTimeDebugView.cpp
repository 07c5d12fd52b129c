/*
 * Builds one button per entry of the speed table and a pause switch bound to the overlay's stored
 * state. The buttons do not show which speed is active; a press only passes its speed on to the
 * shared debug settings.
 */
#include "toolkit/DebugTools/Framework/GameTimeDebugView.h"

#include "toolkit/DebugTools/Panel/PlayPauseView.h"
#include "toolkit/core/Build/BuildMode.h"
#include "toolkit/core/Time/DebugSettings.h"

namespace KestruneTools {

void GameTimeDebugView::SetSpeed(float speed) { DebugSettings::instance().SetTimeSpeed(speed); }

void GameTimeDebugView::AwakePlaying() {
    // These two arrays run parallel to kSpeeds and must keep its length and order: index 1 pairs
    // xDot50 and "x0.5" with 0.5.
    DebugButton** buttons[] = {&xDot25, &xDot50, &x1, &x2, &x4, &x8};
    const char* titles[] = {"x0.25", "x0.5", "x1", "x2", "x4", "x8"};
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        DebugButton& b = AddControl<DebugButton>(titles[i]);
        b.sameLine = i > 0;
        // The speed is copied into the handler, which outlives the loop.
        b.onClick.Add([speed = kSpeeds[i]] { SetSpeed(speed); });
        *buttons[i] = &b;
    }
    disabledByReleaseParent = &AddControl<DebugLabel>("Not available in Release");
    disabledByReleaseParent->visible = false;
    showPause = &AddControl<DebugToggle>("Show pause");
    AddToggle(*showPause, [] { return PlayPauseView::shouldBeShown(); },
              [](bool shown) { PlayPauseView::SetShownInDebug(shown); });
    showPause->interactable = !BuildMode::release();
}

void GameTimeDebugView::OnEnablePlaying() {
    // The build mode may have changed since the last showing (the build-mode item).
    if (showPause) showPause->interactable = !BuildMode::release();
    ECSModuleDebugPanel::OnEnablePlaying();
}

}  // namespace KestruneTools
