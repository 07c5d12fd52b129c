/*
 * Turns the spine's rope points into line renderer input on each late update, until the manager
 * reports that it is finished. UpdateLine2 has DrawRope correct the end point, measure, smooth and
 * shift the points, and then has UpdateHead place the head sprite. The material field is shared
 * state: DrawRope writes the texture scale and offset into it, Hide lowers its alpha, and
 * ApplyMaterial copies the result to the renderer. Awake must come first, since it fetches the
 * painter that tells whether the stitch is closed.
 */
#include "game/Sewing/Play/SewingThreadLineRenderer.h"

#include "game/Line/LineCurves.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>

namespace Sewing {

namespace {
render::Color ToColor(const glm::vec4& c) { return {c.r, c.g, c.b, c.a}; }

// The material as the line renderer draws it: colour, texture and its placement.
void ApplyMaterial(const ThreadMaterial& material, render::LineRenderer& lr) {
    lr.color = ToColor(material.color);
    lr.texture = material.mainTexture;
    lr.textureMode = render::LineTextureMode::Stretch;
    lr.textureScale = material.mainTextureScale;
    lr.textureOffset = material.mainTextureOffset;
}
}  // namespace

void SewingThreadLineRenderer::Awake() {
    Line::LinePainterRenderer::Awake();
    linePainter_ = engine::Ref<SewingLinePainter>(GetComponent<SewingLinePainter>());
    if (render::LineRenderer* lr = lineRenderer()) {
        std::vector<render::Keyframe> keys;
        for (const glm::vec2& k : widthKeys) keys.push_back({k.x, k.y});
        if (!keys.empty()) lr->widthCurve = render::AnimationCurve(std::move(keys));
        ApplyMaterial(material, *lr);
    }
}

SewingThreadSpine* SewingThreadLineRenderer::Spine() const { return dynamic_cast<SewingThreadSpine*>(lineSpine()); }

// Finds the head on first use and caches it; while the ref is empty, each call searches again. The
// search starts at the children, so a sprite on this object itself is not taken.
render::SpriteRenderer* SewingThreadLineRenderer::lineHead() {
    if (!lineHead_) {
        for (engine::Transform* child : transform().children()) {
            if (auto* s = child->gameObject().GetComponentInChildren<render::SpriteRenderer>(true)) {
                lineHead_ = engine::Ref<render::SpriteRenderer>(s);
                break;
            }
        }
    }
    return lineHead_.get();
}

void SewingThreadLineRenderer::Init(bool isFront) {
    const SewingThreadSpine* spine = Spine();
    if (!spine || !spine->withoutStartHole()) HideHead();
    lineIsFront = isFront;
}

void SewingThreadLineRenderer::SetMaterial(const ThreadMaterial& newMaterial) {
    material = newMaterial;
    if (render::LineRenderer* lr = lineRenderer()) ApplyMaterial(material, *lr);
}

void SewingThreadLineRenderer::SetHeadColor(const render::Color& color) {
    if (render::SpriteRenderer* head = lineHead()) head->color = color;
}

void SewingThreadLineRenderer::HideHead() {
    if (render::SpriteRenderer* head = lineHead()) head->gameObject().SetActive(false);
}

// Switches the head off at once and fades the line over disappearDelay, which is the length of the
// fade and not a wait before it. The alpha is lowered in the material too, because DrawRope copies
// the material's colour to the renderer and would otherwise undo the fade.
std::shared_ptr<tween::Tween> SewingThreadLineRenderer::Hide() {
    HideHead();
    engine::Ref<SewingThreadLineRenderer> self(this);
    auto t = tween::TweenManager::Instance().Value(1.0f, 0.0f, disappearDelay, [self](float v) {
        SewingThreadLineRenderer* r = self.get();
        if (!r) return;
        r->material.color.a *= v;
        r->material.dottedLineColor.a *= v;
        if (render::LineRenderer* lr = r->lineRenderer()) lr->color = ToColor(r->material.color);
    });
    t->SetEase(disappearEase);
    tween::TargetTweens::Bind(*t, *this);
    return t;
}

void SewingThreadLineRenderer::LateUpdate() {
    const SewingManager* manager = SewingManager::instance();
    if (manager && manager->isFinished) return;
    UpdateHead();
    UpdateLine2();
}

// Puts the head on the rope's first point, at -zOffset even when LineZ places the line behind the
// cloth. With no points the head is switched off, and nothing here switches it on again.
void SewingThreadLineRenderer::UpdateHead() {
    render::SpriteRenderer* head = lineHead();
    const SewingThreadSpine* spine = Spine();
    if (!head || !spine) return;
    const auto& points = spine->RopePoints();
    if (!points.empty()) {
        const glm::vec3 p = points.front();
        head->transform().SetPosition({p.x, p.y, -zOffset});
        return;
    }
    const SewingLinePainter* painter = linePainter_.get();
    if (const SewingHole* end = painter ? painter->endHole.get() : nullptr) {
        const glm::vec3 p = end->position();
        head->transform().SetPosition({p.x, p.y, -zOffset});
    }
    if (head->gameObject().activeSelf()) head->gameObject().SetActive(false);
}

void SewingThreadLineRenderer::UpdateLine2() {
    DrawRope();
    UpdateHead();
}

float SewingThreadLineRenderer::LineZ() const {
    const SewingManager* manager = SewingManager::instance();
    const bool alternate = manager && manager->swichLineIsFront;
    // With zOffset 1 the line lies at z -1, unless the manager's switch is on and lineIsFront is
    // false, which gives z 1.
    return !alternate || lineIsFront ? -zOffset : zOffset;
}

void SewingThreadLineRenderer::DrawRope() {
    const SewingThreadSpine* spine = Spine();
    render::LineRenderer* lr = lineRenderer();
    if (!spine || !lr) return;
    std::vector<glm::vec3> points = spine->UseSmoothPoints ? spine->SmoothPoints() : spine->RopePoints();
    if (points.size() >= 2) {
        float length = spine->isTighten() ? spine->actualLength() : spine->CurrentLength();
        const SewingLinePainter* painter = linePainter_.get();
        const bool closed = painter && painter->isClosed();
        if (closed) {
            if (const SewingHole* end = painter->endHole.get()) {
                const glm::vec3 before = points[points.size() - 2];
                const float oldLast = glm::length(glm::vec2(points.back() - before));
                points.back() = end->position();
                // Swaps the last segment's old length for its new one, measured in x and y alone.
                // With length 10, an old segment of 3 and a hole 4 away from the point before it,
                // the result is 10 - 3 + 4 = 11.
                length = length - oldLast + glm::length(glm::vec2(points.back() - before));
            }
        }
        const auto& config = Brodix::GameConfig::Current();
        // Smoothing comes after the length is settled, so the texture scale follows the rope's
        // length and not that of the rounded curve.
        if (config.useSmoothLine && !spine->isTighten()) points = Line::Utils::CatmullRom(points, config.smoothValue);
        const float z = LineZ();
        const glm::vec3 shift = isLocalSpace ? transform().position() : glm::vec3(0.0f);
        for (glm::vec3& p : points) {
            p.x -= shift.x;
            p.y -= shift.y;
            p.z = z;
        }
        material.mainTextureScale = {length * textureTiling, 1.0f};
        // For length 2 and tiling 1.5 the scale is 3 and the offset -3. An open thread's offset
        // changes with its length, while a closed one keeps the offset already in the material.
        if (!closed) material.mainTextureOffset = {-length * textureTiling, 1.0f};
        lr->useWorldSpace = !isLocalSpace;
        ApplyMaterial(material, *lr);
    }
    UpdateLine(points);
}

// Leaves a curve of fewer than three keys alone. Removing key 1 shifts the former third key to
// index 1, and that key is then moved to time 1 and value 0.5.
void SewingThreadLineRenderer::ResetWidth() {
    render::LineRenderer* lr = lineRenderer();
    if (!lr || lr->widthCurve.length() < 3) return;
    render::AnimationCurve curve = lr->widthCurve;
    curve.RemoveKey(1);
    curve.MoveKey(1, {1.0f, 0.5f});
    lr->widthCurve = curve;
    lr->widthMultiplier = 1.0f;
    lr->SetStartWidth(0.15f);
    lr->SetEndWidth(0.15f);
}

}  // namespace Sewing
