#pragma once
// Draws a dot-to-dot stitch: the regular thread renderer, coloured by the dot the stitch leaves
// (SetColor) and drawn every frame, not only after all per-frame work, so the chain's closing
// self-tightening stays visible once the sewing manager is finished (the regular drawing stops
// there). Its points lie at z -1 in front (lineIsFront) and +1 behind, whatever zOffset and
// the manager's alternation switch say. The head sprite is always hidden and never moved by
// this drawing.
#include "game/Sewing/Play/SewingThreadLineRenderer.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class StarChainThreadLineRenderer : public SewingThreadLineRenderer {
public:
    // The material's colour becomes startColor with all four channels doubled (a dot's colour
    // of (0.5, 0.25, 0, 0.5) draws (1, 0.5, 0, 1)); endColor has no effect.
    void SetColor(const render::Color& startColor, const render::Color& endColor);
    // Both end widths multiplied by mult.
    void SetSizeMult(float mult);
    // The material fades to alpha 0 over disappearDelay with disappearEase.
    std::shared_ptr<tween::Tween> HideLine();

    void Init(bool isFront) override;
    // The regular fade, on the alpha of the material colour only.
    std::shared_ptr<tween::Tween> Hide() override;
    using SewingThreadLineRenderer::UpdateLine;
    // Draws the rope now (the per-frame drawing), without the head.
    void UpdateLine() override;

protected:
    float LineZ() const override { return lineIsFront ? -1.0f : 1.0f; }

    BOOST_DESCRIBE_CLASS(StarChainThreadLineRenderer, (SewingThreadLineRenderer), (), (), ())
};

}  // namespace Sewing
