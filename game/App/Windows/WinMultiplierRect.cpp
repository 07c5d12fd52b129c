/*
 * Shows one multiplier cell and answers where its edges lie in world space. Awake applies the
 * stored caption and colour, after which the bar drives the cell through Activate, Deactivate and
 * Flash. Both animations first kill the running tween and restore the resting value, since a yoyo
 * ends where it began.
 */
#include "game/App/Windows/WinMultiplierRect.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/tween/TargetTweens.h"

#include <fmt/format.h>

namespace Brodix {

void WinMultiplierRect::Awake() {
    _rectTransform = gameObject().GetComponent<ui::RectTransform>();
    SetMultiplier(_multiplier);
    if (_validate) SetColor(_color);
}

ui::RectTransform* WinMultiplierRect::rect() {
    // Looked up on demand, so the edges can be asked for before Awake has run.
    if (!_rectTransform) _rectTransform = gameObject().GetComponent<ui::RectTransform>();
    return _rectTransform.get();
}

void WinMultiplierRect::SetMultiplier(int value) {
    _multiplier = value;
    if (ui::Label* label = _multiplierText.get()) label->SetText(fmt::format("X{0}", value));
}

void WinMultiplierRect::SetColor(render::Color color) {
    // Paints the image only; `_color` is unchanged, and Flash starts from and returns to `_color`.
    if (ui::Image* image = _image.get()) image->color = color;
}

float WinMultiplierRect::LeftEdge() {
    ui::RectTransform* r = rect();
    // Corner 0 is on the left and corner 2 on the right. Without a rectangle both edges fall on
    // the transform's x, giving a cell of no width.
    return r ? r->GetWorldCorners()[0].x : transform().position().x;
}

float WinMultiplierRect::RightEdge() {
    ui::RectTransform* r = rect();
    return r ? r->GetWorldCorners()[2].x : transform().position().x;
}

bool WinMultiplierRect::IsPointInside(const glm::vec3& worldPosition) {
    return worldPosition.x >= LeftEdge() && worldPosition.x <= RightEdge();
}

void WinMultiplierRect::Activate() {
    ui::Label* label = _multiplierText.get();
    if (!label) return;
    label->color = _activeColor;
    engine::Transform& t = label->transform();
    // Restarted at scale 1.15 without this reset, the pop would come back to 1.15 instead of 1.
    tween::TweenManager::Instance().Kill(&t);
    t.SetLocalScale(glm::vec3(1.0f));
    tween::TargetTweens::Scale(t, 1.2f, 0.1f)->SetLoops(2, tween::LoopType::Yoyo);
}

void WinMultiplierRect::Deactivate() {
    // The scale is left alone: a pop still running returns to 1 by itself.
    if (ui::Label* label = _multiplierText.get()) label->color = render::Color::White();
}

void WinMultiplierRect::Flash() {
    ui::Image* image = _image.get();
    if (!image) return;
    tween::TweenManager::Instance().Kill(image);
    // The flash returns to its starting colour, so it must not start from a half-whitened one.
    image->color = _color;
    tween::TargetTweens::Color<ui::Image, render::Color>(
        *image, [image] { return image->color; }, [image](const render::Color& c) { image->color = c; },
        render::Color::White(), 0.5f)
        ->SetLoops(2, tween::LoopType::Yoyo);
}

}  // namespace Brodix
