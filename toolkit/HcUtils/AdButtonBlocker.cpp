/*
 * Refreshes the button by polling: Update repeats the availability check each frame, so a change
 * shows without any event, and a missing group or marker is skipped.
 */
#include "toolkit/HcUtils/AdButtonBlocker.h"

namespace HcUtils {

void AdButtonBlocker::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<ui::CanvasGroup>();
}

void AdButtonBlocker::Update() {
    if (GameLoaded()) UpdateAvailable();
}

void AdButtonBlocker::UpdateAvailable() {
    const bool available = RewardedAvailable();
    if (ui::CanvasGroup* g = canvasGroup.get()) g->interactable = available;
    if (engine::SceneObject* o = notAvailableParent.get()) o->SetActive(!available);
}

}  // namespace HcUtils
