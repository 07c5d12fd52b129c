/*
 * Turns pointer input into a single stroke. When isDirectlyDraw is on, Update begins, moves and
 * ends the stroke by itself; otherwise other code calls BeginDraw, Draw, StopDraw and FinishDraw.
 * Drawing only moves the object: the spine on it reads that position to grow the line. A line
 * serves one stroke, since FinishDraw clears canDraw_ for good.
 */
#include "game/Line/LinePainter.h"

#include "game/Line/LinePainterRenderer.h"
#include "game/Line/LinePainterSpine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Line {

void LinePainter::Awake() {
    lineSpine_ = engine::Ref<LinePainterSpine>(GetComponent<LinePainterSpine>());
    linePainterRenderer_ = engine::Ref<LinePainterRenderer>(GetComponent<LinePainterRenderer>());
    plane_ = Plane{};
}

void LinePainter::Init(render::Camera* cam) { camera = engine::Ref<render::Camera>(cam); }

void LinePainter::Update() {
    if (!canDraw_ || !isDirectlyDraw) return;
    if (!isDrawing_ && DrawIsBeginned()) {
        BeginDraw(std::nullopt, false);
    } else if (DrawIsFinished()) {
        // isDrawing_ is cleared first, so onEndDraw handlers see a line that is no longer drawing.
        StopDraw();
        FinishDraw();
    } else if (isDrawing_) {
        Draw(std::nullopt, false);
    }
}

bool LinePainter::DrawIsBeginned() const { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

glm::vec2 LinePainter::PointerPosition() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

bool LinePainter::DrawIsFinished() const { return isDrawing_ && !DrawIsBeginned(); }

void LinePainter::BeginDraw(std::optional<glm::vec3> screenPosition, bool isWorldPosition) {
    isDrawing_ = true;
    // The pen must be moved before the spine's Init, which takes the current position as the first
    // points; otherwise the line would start where the object stood before. Handlers run last,
    // with the line already started.
    Draw(screenPosition, isWorldPosition);
    if (auto* spine = lineSpine_.get()) spine->Init();
    onBeginDraw.Invoke(*this);
}

void LinePainter::FinishDraw() {
    canDraw_ = false;
    if (auto* spine = lineSpine_.get()) spine->Dispose();
    if (auto* r = linePainterRenderer_.get()) r->Dispose();
    onEndDraw.Invoke(*this);
}

glm::vec3 LinePainter::GetTouchPoint(std::optional<glm::vec3> screenPosition) {
    render::Camera* cam = camera.get();
    if (!cam) return glm::vec3(0.0f);
    const glm::vec3 screen = screenPosition ? *screenPosition : glm::vec3(PointerPosition(), 0.0f);
    const render::Ray ray = cam->ScreenPointToRay(screen);
    const float denom = glm::dot(plane_.normal, ray.direction);
    // A ray nearly parallel to the plane has no usable hit; the negated test also catches NaN.
    if (!(std::fabs(denom) > 1e-6f)) return glm::vec3(0.0f);
    // Solves n . (origin + t * direction) + d = 0 for t. With normal (0, 0, -1), d = 0, an origin
    // at z = -10 and direction (0, 0, 1), denom is -1 and t = -10 / -1 = 10.
    const float t = -(glm::dot(plane_.normal, ray.origin) + plane_.distance) / denom;
    // A negative t means the plane lies behind the ray's origin.
    if (!(t >= 0.0f) || !std::isfinite(t)) return glm::vec3(0.0f);
    glm::vec3 hit = ray.GetPoint(t);
    // Removes the rounding left in z, so the pen sits exactly on z = 0.
    hit.z = 0.0f;
    return hit;
}

void LinePainter::Draw(std::optional<glm::vec3> position, bool isWorldPosition) {
    // Without a position the pointer is used, even if isWorldPosition is set.
    const glm::vec3 p = position && isWorldPosition ? *position : GetTouchPoint(position);
    transform().SetPosition(p);
}

void LinePainter::Dispose() {
    // Handlers run before the object is destroyed, so they can still use the line passed to them.
    onDisposed.Invoke(*this);
    engine::Destroy(&gameObject());
}

}  // namespace Line
