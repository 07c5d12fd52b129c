/*
 * Turns pointer drags or held keys into a direction of length 0 to 1 and places the base and knob
 * to match. Both sources meet in ApplyDragDir, while touchId_ records who holds the stick: a drag
 * can begin only when it is idle, and Update leaves it alone while a finger has it. Release goes
 * through SetTouchId with noTouchId, which also zeroes the direction.
 */
#include "toolkit/Input/Joystick.h"

#include "platform/base/Log.h"
#include "platform/engine/Input/Input.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace KestruneTools {

void Joystick::SetTouchId(int id) {
    touchId_ = id;
    if (ui::RectTransform* p = pointerView.get()) p->gameObject().SetActive(shown && id != noTouchId);
    if (ui::RectTransform* o = originView.get()) o->gameObject().SetActive(shown && (id != noTouchId || isFixed));
    if (id == noTouchId) dragDir = {0.0f, 0.0f};
}

void Joystick::Show() {
    if (ui::RectTransform* o = originView.get()) o->gameObject().SetActive(true);
    if (ui::RectTransform* p = pointerView.get()) p->gameObject().SetActive(true);
    shown = true;
}

void Joystick::Hide() {
    if (ui::RectTransform* o = originView.get()) o->gameObject().SetActive(false);
    if (ui::RectTransform* p = pointerView.get()) p->gameObject().SetActive(false);
    shown = false;
}

glm::vec2 Joystick::GetTouchLocalPos(const ui::PointerEventData& e) const {
    return GetTouchLocalPos(e.position, e.pressEventCamera.get());
}

glm::vec2 Joystick::GetTouchLocalPos(glm::vec2 screenPos, const render::Camera* camera) const {
    ui::RectTransform* r = rect.get();
    // `rect` is empty until Start has run, so an earlier call looks the rectangle up itself.
    if (!r) r = ui::RectTransform::Of(gameObject());
    glm::vec2 local{0.0f};
    if (r) r->ScreenPointToLocalPoint(screenPos, camera, local);
    return local;
}

void Joystick::Start() {
    SetTouchId(noTouchId);
    rect = ui::RectTransform::Of(gameObject());
}

void Joystick::OnBeginDrag(ui::PointerEventData& e) {
    if (touchId_ != noTouchId) return;
    SetTouchId(e.pointerId);
    if (!isFixed) {
        if (ui::RectTransform* o = originView.get()) o->anchoredPosition = GetTouchLocalPos(e);
    }
    // Gives the first OnDrag a starting point, so its delta covers the movement since the drag
    // began.
    lastDragPosition = e.position;
    lastEventCamera = e.pressEventCamera;
}

void Joystick::OnDrag(ui::PointerEventData& e) {
    const glm::vec2 origin = originView ? originView->anchoredPosition : glm::vec2(0.0f);
    ApplyDragDir(GetTouchLocalPos(e) - origin);
    // The delta needs the previous position, so lastDragPosition is overwritten after it.
    // Listeners of Dragged already see the new dragDir and angle.
    dragDelta = e.position - lastDragPosition;
    Dragged.Invoke(dragDelta);
    lastDragPosition = e.position;
    lastEventCamera = e.pressEventCamera;
}

void Joystick::OnEndDrag(ui::PointerEventData& e) {
    // The end of another finger's drag leaves the stick with its holder.
    if (e.pointerId == touchId_) EndDrag();
}

void Joystick::EndDrag() {
    SetTouchId(noTouchId);
    dragDelta = {0.0f, 0.0f};
    DragEnded.Invoke();
}

void Joystick::OnDisable() { EndDrag(); }

void Joystick::ApplyDragDir(glm::vec2 d) {
    const float m = maxDistance;
    // Written as !(m > 0) so that NaN is refused too; the division by m below needs a positive
    // finite value.
    if (!(m > 0.0f) || !std::isfinite(m)) {
        if (!distanceReported_) engine::Log::Error("Joystick on {0}: maxDistance {1} must be a positive number", name(), m);
        distanceReported_ = true;
        dragDir = {0.0f, 0.0f};
        return;
    }
    if (!std::isfinite(d.x) || !std::isfinite(d.y)) d = {0.0f, 0.0f};
    const float length = glm::length(d);
    // Shortens the vector but keeps its direction: with a maximum of 100, (300, 400) has length
    // 500 and becomes (60, 80), giving dragDir (0.6, 0.8).
    if (length > m) d *= m / length;
    dragDir = d / m;
    // atan2 counts from the right, so 90 is taken off to make up zero: right gives -90, left gives
    // 90. A zero vector has no direction and keeps the last angle.
    if (d.x != 0.0f || d.y != 0.0f) angle = std::atan2(dragDir.y, dragDir.x) * 57.29578f - 90.0f;
    const glm::vec2 origin = originView ? originView->anchoredPosition : glm::vec2(0.0f);
    if (ui::RectTransform* p = pointerView.get()) p->anchoredPosition = origin + m * dragDir;
    if (ui::RectTransform* o = originView.get()) o->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void Joystick::ResetDrag() {
    // A centred stick keeps its base where it is.
    if (dragDir.x == 0.0f && dragDir.y == 0.0f) return;
    ui::RectTransform* o = originView.get();
    if (o) o->anchoredPosition = GetTouchLocalPos(lastDragPosition, lastEventCamera.get());
    dragDir = {0.0f, 0.0f};
    if (ui::RectTransform* p = pointerView.get()) p->anchoredPosition = o ? o->anchoredPosition : glm::vec2(0.0f);
}

void Joystick::Update() {
    if (!keyboard || (touchId_ != noTouchId && touchId_ != keyboardTouchId)) return;
    using engine::Input;
    const bool up = Input::GetKey(SDLK_UP) || Input::GetKey(SDLK_w);
    const bool down = Input::GetKey(SDLK_DOWN) || Input::GetKey(SDLK_s);
    const bool left = Input::GetKey(SDLK_LEFT) || Input::GetKey(SDLK_a);
    const bool right = Input::GetKey(SDLK_RIGHT) || Input::GetKey(SDLK_d);
    // Opposite keys cancel out, yet they still count as held below, so the stick can be moving
    // with a zero direction.
    const glm::vec2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
    // Also runs with no key held: the zero vector brings the knob back to the base before the
    // stick goes idle. Up and right together give (100, 100) at a maximum of 100, shortened to a
    // dragDir of about (0.71, 0.71).
    ApplyDragDir(maxDistance * v);
    SetTouchId(up || down || left || right ? keyboardTouchId : noTouchId);
}

}  // namespace KestruneTools
