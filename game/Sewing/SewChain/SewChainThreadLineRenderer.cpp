/*
 * Hides the head sprite when a stitch is set up and reshapes its width curve when the width is
 * reset.
 */
#include "game/Sewing/SewChain/SewChainThreadLineRenderer.h"

#include "platform/render/LineRenderer.h"

namespace Sewing {

void SewChainThreadLineRenderer::Awake() {
    // The regular creation step finds the line painter on this object.
    SewingThreadLineRenderer::Awake();
}

void SewChainThreadLineRenderer::Init(bool isFront) {
    lineIsFront = isFront;
    HideHead();
}

void SewChainThreadLineRenderer::ResetWidth() {
    render::LineRenderer* lr = lineRenderer();
    if (!lr || lr->widthCurve.length() < 3) return;
    render::AnimationCurve curve = lr->widthCurve;
    curve.RemoveKey(1);
    // Removing key 1 shifted the later keys down, so with three keys this moves the former last
    // one.
    curve.MoveKey(1, {1.0f, 0.5f});
    lr->widthCurve = curve;
    lr->widthMultiplier = 1.0f;
    lr->SetStartWidth(_startWidth);
    lr->SetEndWidth(_endWidth);
}

}  // namespace Sewing
