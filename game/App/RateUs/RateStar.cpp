#include "game/App/RateUs/RateStar.h"

#include "platform/tween/TargetTweens.h"

namespace Brodix::UI {

void RateStar::SetActive(bool active) {
    if (!ActiveStar) return;
    ActiveStar->SetActive(active);
    engine::Transform& picture = ActiveStar->transform();
    tween::TweenManager::Instance().Kill(&picture);
    picture.SetLocalScale(glm::vec3(0.0f));
    // The second step is bound to the picture too, so a destroyed star ends the pop quietly.
    engine::Ref<engine::SceneObject> star = ActiveStar;
    tween::TargetTweens::Scale(picture, 1.2f, 0.3f)->OnComplete([star] {
        if (star) tween::TargetTweens::Scale(star->transform(), 1.0f, 0.7f);
    });
}

}  // namespace Brodix::UI
