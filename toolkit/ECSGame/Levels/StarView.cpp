/*
 * Shows a result star as collected or not, with an optional pop. The burst is switched off on each
 * state change and comes back only when a pop completes.
 */
#include "toolkit/ECSGame/Levels/StarView.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TargetTweens.h"

namespace KestruneTools::ECSGame::Levels {

void StarView::SetState(bool collected) {
    if (engine::SceneObject* star = starParent.get()) star->SetActive(collected);
    if (engine::SceneObject* burst = particles.get()) burst->SetActive(false);
    if (collected) Pop(0.3f);
}

void StarView::SetState(bool collected, bool withAnimation) {
    if (engine::SceneObject* star = starParent.get()) star->SetActive(collected);
    if (engine::SceneObject* burst = particles.get()) burst->SetActive(false);
    if (!collected) return;
    if (withAnimation) {
        Pop(0.5f);
    } else {
        // An earlier Pop starts from scale 10, so the size is set explicitly here.
        transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void StarView::Pop(float duration) {
    transform().SetLocalScale(glm::vec3(10.0f));
    // The callback captures this copy instead of `this`, so it does not depend on the component
    // being alive.
    const engine::Ref<engine::SceneObject> burst = particles;
    tween::TargetTweens::Scale(transform(), 1.0f, duration)->SetEase(tween::Ease::OutFlash).OnComplete([burst] {
        if (engine::SceneObject* b = burst.get()) b->SetActive(true);
    });
}

}  // namespace KestruneTools::ECSGame::Levels
