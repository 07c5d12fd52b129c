/*
 * Keeps two decisions apart: the preference and build mode set whether the parent is active, while
 * the pause state picks the button inside it. The button handlers touch only GameTime, and Update
 * polls it, so a pause made elsewhere swaps the buttons too.
 */
#include "toolkit/DebugTools/Panel/PlayPauseView.h"

#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/core/Build/BuildMode.h"
#include "toolkit/core/Time/GameTime.h"

namespace KestruneTools {

bool PlayPauseView::ShownInDebug() { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

void PlayPauseView::SetShownInDebug(bool shown) {
    engine::PlayerPrefs::SetInt(key, shown ? 1 : 0);
    // Without a live overlay only the preference is stored; Awake applies it later.
    if (PlayPauseView* view = instance())
        if (engine::SceneObject* p = view->parent.get()) p->SetActive(shouldBeShown());
}

bool PlayPauseView::shouldBeShown() { return ShownInDebug() && !BuildMode::release(); }

void PlayPauseView::OnPlayPressed() { GameTime::Unpause(); }
void PlayPauseView::OnPausePressed() { GameTime::Pause(); }

void PlayPauseView::Awake() {
    ComponentHasInstance<PlayPauseView>::Awake();
    if (engine::SceneObject* p = parent.get()) p->SetActive(shouldBeShown());
}

void PlayPauseView::Update() {
    const engine::SceneObject* p = parent.get();
    // A hidden overlay leaves both buttons as they were.
    if (!p || !p->activeInHierarchy()) return;
    const bool paused = GameTime::paused();
    if (engine::SceneObject* play = playParent.get()) play->SetActive(paused);
    if (engine::SceneObject* pause = pauseParent.get()) pause->SetActive(!paused);
}

}  // namespace KestruneTools
