#pragma once
// Draws a stitch's rope with the engine's line renderer, in front of or behind the cloth, with
// a texture that keeps its pattern as the thread grows; fades the stitch out at the end of the
// level. It draws after all per-frame work.
#include "game/Line/LinePainterRenderer.h"
#include "game/Sewing/Thread/ThreadMaterial.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"
#include "platform/tween/Ease.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace render {
class SpriteRenderer;
}
namespace tween {
class Tween;
}

namespace Sewing {

class SewingLinePainter;
class SewingThreadSpine;

class SewingThreadLineRenderer : public Line::LinePainterRenderer {
public:
    float disappearDelay = 0.5f;
    tween::Ease disappearEase = tween::Ease::OutCubic;
    float textureTiling = 1.0f;
    float zOffset = 1.0f;
    bool isLocalSpace = false;
    bool lineIsFront = true;
    ThreadMaterial material;
    // Width curve the stitch template gives its line renderer: (time, width) keys.
    std::vector<glm::vec2> widthKeys{{0.0f, 0.15f}, {0.5f, 0.15f}, {1.0f, 0.15f}};

    SewingLinePainter* linePainter() const { return linePainter_.get(); }
    render::SpriteRenderer* lineHead();

    using Line::LinePainterRenderer::UpdateLine;
    void UpdateLine() override {}
    void Dispose() override {}

    virtual void Init(bool isFront);
    virtual void SetMaterial(const ThreadMaterial& newMaterial);
    virtual void SetHeadColor(const render::Color& color);
    virtual void HideHead();
    virtual std::shared_ptr<tween::Tween> Hide();
    virtual void UpdateHead();
    virtual void ResetWidth();
    // Draws the rope (DrawRope) and puts the head on its start (UpdateHead).
    virtual void UpdateLine2();

protected:
    void Awake() override;
    void LateUpdate() override;
    // The rope's points as the line renderer draws them, without touching the head.
    void DrawRope();
    // The z at which every drawn point lies: in front of the cloth (-zOffset) or behind it,
    // alternating with the manager's switch.
    virtual float LineZ() const;
    SewingThreadSpine* Spine() const;

private:
    engine::Ref<SewingLinePainter> linePainter_;
    engine::Ref<render::SpriteRenderer> lineHead_;

    BOOST_DESCRIBE_CLASS(SewingThreadLineRenderer, (Line::LinePainterRenderer),
                         (disappearDelay, disappearEase, textureTiling, zOffset, isLocalSpace, material, widthKeys),
                         (), ())
};

}  // namespace Sewing
