/*
 * Links the fader to the SDK wrapper's show and hide calls and runs the fade on the image. Show
 * and Hide first kill the tween on that image, so the later call wins.
 */
#include "game/App/Flow/MainFaider.h"

#include "game/App/BrodixHalcyraLinks.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/tween/TargetTweens.h"
#include "platform/ui/Core/Image.h"

namespace Brodix::UI {

void MainFaider::Awake() {
    BrodixHalcyraLinks::showFaderNow = {this, [this] { Show(); }};
    BrodixHalcyraLinks::hideFader = {this, [this] { Hide(); }};
}

void MainFaider::Show() {
    ui::Image* image = _image.get();
    if (!image) return;
    // A fade still running would go on lowering the alpha, and its completion would switch the
    // image off again.
    tween::TweenManager::Instance().Kill(image);
    image->color = _startColor;
    image->gameObject().SetActive(true);
}

void MainFaider::Hide() {
    ui::Image* image = _image.get();
    if (!image) return;
    tween::TweenManager::Instance().Kill(image);
    // The completion tests this reference, so the switch-off is skipped if the image is gone by
    // then.
    engine::Ref<ui::Image> ref(image);
    tween::TargetTweens::Fade(
        *image, [image] { return image->color; }, [image](render::Color c) { image->color = c; }, 0.0f, 1.0f)
        ->OnComplete([ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
}

}  // namespace Brodix::UI
