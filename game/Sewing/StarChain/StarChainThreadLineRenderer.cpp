/*
 * Sets the colour, width and fade of a stitch's line and draws its rope on request. The material
 * holds the current colour; both fades change its alpha and copy the result to the line renderer.
 */
#include "game/Sewing/StarChain/StarChainThreadLineRenderer.h"

#include "platform/render/LineRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

namespace Sewing {

namespace {
render::Color ToColor(const glm::vec4& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

void StarChainThreadLineRenderer::SetColor(const render::Color& startColor, const render::Color&) {
    // Works on a copy, so the material's other values survive and SetMaterial receives a complete
    // one.
    ThreadMaterial m = material;
    m.color = glm::vec4(startColor.r, startColor.g, startColor.b, startColor.a) * 2.0f;
    SetMaterial(m);
}

void StarChainThreadLineRenderer::SetSizeMult(float mult) {
    render::LineRenderer* lr = lineRenderer();
    if (!lr) return;
    // Scales the current widths, so calls add up: a width of 0.2 halved twice ends at 0.05.
    const float start = lr->startWidth() * mult;
    const float end = lr->endWidth() * mult;
    lr->SetStartWidth(start);
    lr->SetEndWidth(end);
}

std::shared_ptr<tween::Tween> StarChainThreadLineRenderer::HideLine() {
    engine::Ref<StarChainThreadLineRenderer> self(this);
    // Starts from the current alpha, so a half-faded line does not jump back to full.
    auto t = tween::TweenManager::Instance().Value(material.color.a, 0.0f, disappearDelay, [self](float a) {
        StarChainThreadLineRenderer* r = self.get();
        if (!r) return;
        r->material.color.a = a;
        // The line renderer has its own colour, so changing the material field alone would not
        // reach it.
        if (render::LineRenderer* lr = r->lineRenderer()) lr->color = ToColor(r->material.color);
    });
    t->SetEase(disappearEase);
    tween::TargetTweens::Bind(*t, *this);
    return t;
}

void StarChainThreadLineRenderer::Init(bool isFront) {
    lineIsFront = isFront;
    HideHead();
}

std::shared_ptr<tween::Tween> StarChainThreadLineRenderer::Hide() {
    HideHead();
    engine::Ref<StarChainThreadLineRenderer> self(this);
    auto t = tween::TweenManager::Instance().Value(1.0f, 0.0f, disappearDelay, [self](float v) {
        StarChainThreadLineRenderer* r = self.get();
        if (!r) return;
        r->material.color.a *= v;
        if (render::LineRenderer* lr = r->lineRenderer()) lr->color = ToColor(r->material.color);
    });
    t->SetEase(disappearEase);
    tween::TargetTweens::Bind(*t, *this);
    return t;
}

void StarChainThreadLineRenderer::UpdateLine() { DrawRope(); }

}  // namespace Sewing
