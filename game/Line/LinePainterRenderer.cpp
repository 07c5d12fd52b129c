/*
 * Each Update copies the spine's current points into the engine's line renderer, so the picture
 * follows the spine without being told of changes. The smooth points are used when the spine has
 * smoothing on, else the raw ones.
 */
#include "game/Line/LinePainterRenderer.h"

#include "game/Line/LinePainterSpine.h"
#include "platform/render/LineRenderer.h"

namespace Line {

void LinePainterRenderer::Awake() {
    lineSpine_ = engine::Ref<LinePainterSpine>(GetComponent<LinePainterSpine>());
    auto* lr = GetComponent<render::LineRenderer>();
    if (!lr) lr = &gameObject().AddComponent<render::LineRenderer>();
    lineRenderer_ = engine::Ref<render::LineRenderer>(lr);
}

void LinePainterRenderer::UpdateLine(const std::vector<glm::vec3>& linePoints) {
    if (auto* lr = lineRenderer_.get()) {
        // The count follows the list each time, so the drawn line also shrinks when the spine
        // trims its old end.
        lr->SetPositionCount(static_cast<int>(linePoints.size()));
        lr->SetPositions(linePoints);
    }
}

void LinePainterRenderer::UpdateLine() {
    LinePainterSpine* spine = lineSpine_.get();
    if (!spine) return;
    UpdateLine(spine->UseSmoothPoints ? spine->SmoothPointsArray3() : spine->PointsArray3());
}

}  // namespace Line
