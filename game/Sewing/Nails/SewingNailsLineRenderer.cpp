/*
 * Copies the rope's points each update, flattens them to one depth and passes them to the
 * inherited line drawing.
 */
#include "game/Sewing/Nails/SewingNailsLineRenderer.h"

#include "game/Sewing/Play/SewingThreadSpine.h"

namespace PointNumbers {

namespace {
constexpr float kRawZ = -1.0f;
}

void SewingNailsLineRenderer::Awake() { SewingThreadLineRenderer::Awake(); }

void SewingNailsLineRenderer::UpdateLine() {
    const auto* spine = dynamic_cast<const Sewing::SewingThreadSpine*>(lineSpine());
    if (!spine) return;
    raw_ = spine->RopePoints();
    // Changes only the copy in raw_; the rope's own points keep their z.
    for (glm::vec3& p : raw_) p.z = kRawZ;
    UpdateLine(raw_);
}

}  // namespace PointNumbers
