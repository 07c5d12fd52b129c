/*
 * Turns a pointer on a touch pad into strokes of the active line in a separate painting area. A
 * press that lands on the pad opens the stroke, Update feeds the line one point per frame, and a
 * release, an end of drag or a vanished pointer closes it through StopDraw. Points go from screen
 * to pad space, then to 0..1, then to the painting area. `isDragBeggined_` and `pointerId_` decide
 * which pointer is read, so they are set before the first point is computed. A looping timer runs
 * the inviting pulse independently of the strokes.
 */
#include "game/Line/Drawing/DrawingFrame.h"

#include "game/Line/Drawing/LinePainterSpawner.h"
#include "game/Line/Drawing/UICamera.h"
#include "game/Line/LinePainter.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/RectTransform.h"

#include <algorithm>

namespace Line::UI {

namespace {
// One coordinate of the pad, clamped to it and divided by its extent; the middle of a pad of
// no size.
float Normalised(float value, float extent) {
    // Written as a negation so that NaN also takes this branch. On an extent of 200, 50 gives 0.25
    // and 250 is clamped to 1.
    if (!(extent > 0.0f)) return 0.5f;
    return std::clamp(value, 0.0f, extent) / extent;
}
}  // namespace

void DrawingFrame::Awake() {
    // The most recent frame to awake takes over as the instance.
    instance_ = engine::Ref<DrawingFrame>(this);
    BeginPulse();
}

void DrawingFrame::OnDestroy() {
    // The timer's callback uses this frame, so it is stopped before the frame goes.
    if (pulseTimer_) pulseTimer_->Kill();
    pulseTimer_.reset();
}

render::Camera* DrawingFrame::camera() const {
    const Utils::UICamera* ui = Utils::UICamera::instance();
    return ui ? ui->camera.get() : nullptr;
}

LinePainter* DrawingFrame::activeLine() const {
    const LinePainterSpawner* spawner = LinePainterSpawner::instance();
    return spawner ? spawner->ActiveLine() : nullptr;
}

void DrawingFrame::BeginPulse() {
    // Also refuses NaN. A repeating call needs a positive interval to wait between pulses.
    if (!(pulseInterval > 0.0f)) {
        engine::Log::Error("DrawingFrame {0}: pulse interval {1} is not positive; the frame does not pulse", name(),
                           pulseInterval);
        return;
    }
    auto timer = tween::TweenManager::Instance().DelayedCall(pulseInterval, [this] { Pulse(); });
    timer->SetLoops(-1);
    // The callback captures a bare `this`, so the timer is tied to the frame's lifetime.
    tween::TargetTweens::Bind(*timer, *this);
    pulseTimer_ = std::move(timer);
}

void DrawingFrame::Pulse() {
    ui::Image* image = pulseFrame.get();
    if (!image) return;
    tween::TweenManager& tweens = tween::TweenManager::Instance();
    // The fade targets the image and the scale targets its transform, so each is killed
    // separately. Both values are then reset, because the last pulse left them at alpha 0 and
    // `pulseScale`, or part way if `pulseDelay` exceeds `pulseInterval`. With the defaults, a
    // pulse of 0.5 s is followed by 1 s of invisible rest.
    tweens.Kill(image);
    tweens.Kill(&image->transform());
    image->transform().SetLocalScale(glm::vec3(1.0f));
    image->color.a = 1.0f;
    tween::TargetTweens::Fade(
        *image, [image] { return image->color; }, [image](const render::Color& c) { image->color = c; }, 0.0f,
        pulseDelay)
        ->SetEase(pulseEase);
    tween::TargetTweens::Scale(image->transform(), pulseScale, pulseDelay)->SetEase(pulseEase);
}

// During a stroke only the pointer that pressed is read, so other fingers cannot pull the line
// away. A negative id stands for the mouse. Outside a stroke the first touch is preferred to the
// mouse.
glm::vec2 DrawingFrame::PointerScreen() const {
    if (isDragBeggined_) {
        if (pointerId_ < 0) return engine::Input::mousePosition();
        if (const engine::Touch* touch = engine::Input::FindTouch(pointerId_)) return touch->position;
        // The touch is no longer listed, so its last known position is used.
        return pointerFallback_;
    }
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

bool DrawingFrame::PadPoint(glm::vec2 screen, glm::vec2& local) const {
    ui::RectTransform* pad = fingerFrame.get();
    // On false `local` holds no usable point, so callers check the result first.
    if (!pad || !pad->ScreenPointToLocalPoint(screen, camera(), local)) return false;
    local -= pad->rect().min();  // from the pad's lower-left corner, whatever its pivot
    return true;
}

bool DrawingFrame::PointOnFrame() const {
    glm::vec2 local;
    if (!PadPoint(PointerScreen(), local)) return false;
    // `fingerFrame` needs no check here: PadPoint succeeds only when the pad exists.
    const glm::vec2 size = fingerFrame->rect().size();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.x && local.y <= size.y;
}

glm::vec2 DrawingFrame::GetScreenPoint() const {
    const glm::vec2 screen = PointerScreen();
    glm::vec2 local;
    // Without a usable pad point the pointer's own screen position is returned, with no mapping to
    // the painting area.
    if (!PadPoint(screen, local)) return screen;
    const glm::vec2 size = fingerFrame->rect().size();
    return ConvertToPaintingPos({Normalised(local.x, size.x), Normalised(local.y, size.y)});
}

// For an area from (100, 400) to (500, 800), uv (0.25, 0.5) gives (100 + 0.25 x 400, 400 + 0.5 x
// 400) = (200, 600). Values outside 0..1 would land outside the area; GetScreenPoint clamps them
// beforehand.
glm::vec2 DrawingFrame::ConvertToPaintingPos(glm::vec2 uv) const {
    glm::vec2 lo{0.0f}, hi{0.0f};
    if (ui::RectTransform* area = painterFrame.get()) {
        // A canvas tree's world space is screen pixels: its corners are screen points already,
        // whichever camera shows the canvas.
        const auto corners = area->GetWorldCorners();
        lo = glm::vec2(corners[0]);
        hi = glm::vec2(corners[2]);
    } else {
        // With no painting area set, the pad maps onto the whole screen.
        const engine::ScreenInfo screen = engine::Application::screen();
        hi = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }
    return lo + uv * (hi - lo);
}

void DrawingFrame::BeginDraw(int pointerId, glm::vec2 screen) {
    if (isDragBeggined_) return;  // a second finger while one draws
    glm::vec2 local;
    if (!PadPoint(screen, local)) return;
    const glm::vec2 size = fingerFrame->rect().size();
    // Here a point off the pad is refused, whereas GetScreenPoint clamps it: a stroke may leave
    // the pad but cannot start outside it.
    if (local.x < 0.0f || local.y < 0.0f || local.x > size.x || local.y > size.y) return;
    // These three are set before GetScreenPoint below, which reads them through PointerScreen;
    // otherwise the first point could come from another finger.
    isDragBeggined_ = true;
    pointerId_ = pointerId;
    pointerFallback_ = screen;
    if (LinePainter* line = activeLine()) {
        line->SetManualDraw();
        line->BeginDraw(glm::vec3(GetScreenPoint(), 0.0f), false);
    }
}

void DrawingFrame::Update() {
    if (!isDragBeggined_) return;
    // The release of the pointer that pressed went unheard (the frame was hidden meanwhile):
    // the stroke ends where the pointer was last seen.
    const bool held = pointerId_ < 0 ? engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)
                                     : engine::Input::FindTouch(pointerId_) != nullptr;
    // The frame in which the mouse button goes up still counts as held, which leaves OnPointerUp
    // room to end the stroke itself.
    if (!held) {
        StopDraw();
        return;
    }
    // Refreshed while the pointer is still present, so the fallback stays current.
    pointerFallback_ = PointerScreen();
    if (LinePainter* line = activeLine()) line->Draw(glm::vec3(GetScreenPoint(), 0.0f), false);
}

void DrawingFrame::StopDraw() {
    if (!isDragBeggined_) return;
    // Cleared before the line is called, so a nested StopDraw returns at once and the line is
    // finished only once.
    isDragBeggined_ = false;
    if (LinePainter* line = activeLine()) {
        line->StopDraw();
        line->FinishDraw();
    }
}

void DrawingFrame::OnPointerDown(ui::PointerEventData& e) { BeginDraw(e.pointerId, e.position); }

void DrawingFrame::OnPointerUp(ui::PointerEventData& e) {
    // The release of another finger must not end the stroke.
    if (isDragBeggined_ && e.pointerId != pointerId_) return;
    pointerFallback_ = e.position;
    StopDraw();
}

void DrawingFrame::OnEndDrag(ui::PointerEventData& e) {
    // The same ownership test as on release: only the drag of the drawing pointer counts.
    if (isDragBeggined_ && e.pointerId != pointerId_) return;
    StopDraw();
}

}  // namespace Line::UI
