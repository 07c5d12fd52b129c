/*
 * Moves one reused scene object, so a new flight replaces the old one instead of adding a second
 * star. Both methods do nothing when the object reference is empty.
 */
#include "game/App/Flow/CollectorStar.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/tween/TargetTweens.h"

namespace Brodix::UI {

void CollectorStar::Move(glm::vec3 sourcePosition, bool perfect) {
    engine::SceneObject* star = activeStar.get();
    if (!star) return;
    engine::Transform& t = star->transform();
    // A flight still running would go on writing position and scale over the new start values set
    // below.
    tween::TweenManager::Instance().Kill(&t);
    t.SetPosition(sourcePosition);
    t.SetLocalScale(glm::vec3(perfect ? 4.0f : 2.0f));
    star->SetActive(true);
    const float duration = perfect ? 1.0f : 0.5f;
    tween::TargetTweens::Move(t, glm::vec3(0.0f), duration)->SetEase(tween::Ease::OutFlash);
    tween::TargetTweens::Scale(t, 1.0f, duration);
}

void CollectorStar::Hide() {
    engine::SceneObject* star = activeStar.get();
    if (!star) return;
    star->SetActive(false);
    tween::TweenManager::Instance().Kill(&star->transform());
}

}  // namespace Brodix::UI
