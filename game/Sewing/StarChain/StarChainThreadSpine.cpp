/*
 * Gives the stitch spine its own rope type and takes a closed stitch's end from the scene instead
 * of from the rope's points, whose walks flatten z to 0.
 */
#include "game/Sewing/StarChain/StarChainThreadSpine.h"

#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "platform/render/DebugLines.h"

#include <memory>

namespace Sewing {

// starChainRope() casts without a check, so the rope handed over here must be of this type.
StarChainThreadSpine::StarChainThreadSpine() : SewingThreadSpine(std::make_unique<StarChainThreadRope>()) {}

glm::vec3 StarChainThreadSpine::LastPoint() const {
    if (rope().IsClosed()) {
        const auto* painter = GetComponent<SewingLinePainter>();
        if (const SewingHole* end = painter ? painter->endHole.get() : nullptr) return end->Position();
    }
    // A closed rope also ends up here when its painter or end hole is absent.
    return rope().LastPoint();
}

void StarChainThreadSpine::Update() {
    SewingThreadSpine::Update();
    if (!drawDebug) return;
    const auto& p = rope().Points();
    const render::Color colour = rope().isTighten ? render::Color{0.2f, 1.0f, 0.2f, 1.0f} : render::Color{1.0f, 0.3f, 0.2f, 1.0f};
    for (std::size_t i = 0; i + 1 < p.size(); ++i) render::DebugLines::Add(p[i], p[i + 1], colour);
}

}  // namespace Sewing
