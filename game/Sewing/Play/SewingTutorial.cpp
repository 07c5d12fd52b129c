/*
 * Runs a lesson that reveals holes one at a time while an arrow loops from the rope's tip to the
 * hole to reach. ShowTutorial sets the scene, ShowNextHole advances it, and Hide or Close takes
 * the arrow away. The points array is the shared path: CalcPoints or the release branch of
 * LateUpdate writes it, and the arrow's tween reads it. With moveFromTouch set, CalcPoints stands
 * aside and the arrow starts when the pointer is released.
 */
#include "game/Sewing/Play/SewingTutorial.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/MouseTouchUtils.h"
#include "game/Sewing/Play/ISewingNeedle.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Thread/ThreadRope.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Sewing {

namespace {
// While a finger is down, the first touch alone decides and the mouse is ignored; the other
// pointer helpers make the same choice.
bool PointerPressed() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return engine::Input::GetMouseButtonDown(0);
}

bool PointerReleased() {
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
    return engine::Input::GetMouseButtonUp(0);
}

glm::vec2 PointerScreen() {
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
}

// Empty when there is no manager, no active rope or no point yet; callers then keep the path they
// had.
std::optional<glm::vec3> RopeTip() {
    const SewingManager* manager = SewingManager::instance();
    const ThreadRope* rope = manager ? manager->ActiveRope() : nullptr;
    if (!rope || rope->Points().empty()) return std::nullopt;
    return rope->LastPoint();
}
}  // namespace

void SewingTutorial::Awake() {
    lineRenderer_ = engine::Ref<render::LineRenderer>(GetComponent<render::LineRenderer>());
    if (render::LineRenderer* line = lineRenderer_.get()) line->SetEnabled(false);
    if (engine::SceneObject* a = arrow.get()) {
        arrowSprite_ = engine::Ref<render::SpriteRenderer>(a->GetComponentInChildren<render::SpriteRenderer>(true));
        a->SetActive(false);
    }
}

// The arrow sequence repeats without end, so it has to be killed along with the component.
void SewingTutorial::OnDestroy() { KillLoop(); }

render::Camera* SewingTutorial::Camera() const {
    if (camera) return camera.get();
    const SewingManager* manager = SewingManager::instance();
    return manager ? manager->camera.get() : nullptr;
}

glm::vec2 SewingTutorial::PointerWorldPoint() const {
    const render::Camera* cam = Camera();
    if (!cam) return glm::vec2(0.0f);
    // The camera's distance from the plane z = 0. A camera at z -10 that looks straight along the
    // z axis gives depth 10, which puts the point on that plane.
    const float depth = std::fabs(cam->transform().position().z);
    return glm::vec2(cam->ScreenToWorldPoint(glm::vec3(PointerScreen(), depth)));
}

bool SewingTutorial::PointIsOverUI() { return Brodix::MouseTouchUtils::PointIsOverUI(); }

// Searches from the back, so with several holes visible the one latest in the lesson's order wins.
SewingHole* SewingTutorial::NewestShownHole() const {
    for (auto it = tutorialHolesOrder.rbegin(); it != tutorialHolesOrder.rend(); ++it) {
        SewingHole* hole = it->get();
        if (hole && hole->Visible()) return hole;
    }
    return nullptr;
}

// The arrow starts fully transparent. BeginShowArrow adds its fade-in when the sprite is not
// opaque white, so this call belongs before it.
void SewingTutorial::PrepareArrow() {
    visible = true;
    if (engine::SceneObject* a = arrow.get()) a->SetActive(true);
    if (render::SpriteRenderer* sprite = arrowSprite_.get()) sprite->color = render::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

// Hides all holes but the first and leaves the first as the opening target. With moveFromTouch set
// the arrow is prepared but not started, as LateUpdate starts it on a release.
void SewingTutorial::ShowTutorial() {
    if (tutorialHolesOrder.empty()) {
        engine::Log::Error("tutorial {0} has no holes to teach: the lesson does not run", name());
        return;
    }
    for (std::size_t i = 1; i < tutorialHolesOrder.size(); ++i) {
        if (SewingHole* hole = tutorialHolesOrder[i].get()) hole->Hide();
    }
    if (pulseHoles) {
        if (SewingHole* first = tutorialHolesOrder.front().get()) first->BeginPulse(true);
    }
    PrepareArrow();
    CalcPoints();
    if (!moveFromTouch) BeginShowArrow();
}

void SewingTutorial::CalcPoints() {
    const SewingManager* manager = SewingManager::instance();
    if ((manager && manager->isFinished) || moveFromTouch) return;
    const std::optional<glm::vec3> tip = RopeTip();
    const SewingHole* target = useForcedHole ? forcedHole.get() : NewestShownHole();
    if (!tip || !target) return;  // the path stays as it was
    points[0] = {tip->x, tip->y, zOffset};
    const glm::vec3 end = target->position();
    points[1] = {end.x, end.y, zOffset};
}

// Each call reveals the first hidden hole, and once none is left the lesson ends. With three
// holes, two calls show the second and third, and the third call completes the lesson. With
// moveFromTouch set, that third call just sets isTighting and a fourth one completes it.
void SewingTutorial::ShowNextHole() {
    for (const auto& ref : tutorialHolesOrder) {
        SewingHole* hole = ref.get();
        if (!hole || hole->Visible()) continue;
        hole->Show();
        if (pulseHoles) hole->BeginPulse(true);
        CalcPoints();
        return;
    }
    if (!moveFromTouch || isTighting) {
        isComplete = true;
        Hide();
        if (engine::SceneObject* a = arrow.get()) a->SetActive(false);
        return;
    }
    isTighting = true;
}

void SewingTutorial::ForcedSetHole(SewingHole& hole) {
    useForcedHole = true;
    forcedHole = engine::Ref<SewingHole>(&hole);
    PrepareArrow();
    CalcPoints();
}

void SewingTutorial::KillLoop() {
    if (arrowSequence) arrowSequence->Kill();
    arrowSequence.reset();
}

// Any earlier loop is killed first, or two sequences would move the same arrow. One round is fade
// in, glide, pause and fade out, after which it restarts.
void SewingTutorial::BeginShowArrow() {
    KillLoop();
    engine::SceneObject* a = arrow.get();
    if (!a) {
        engine::Log::Error("tutorial {0} has no arrow to show", name());
        return;
    }
    a->transform().SetPosition(points[0]);
    if (render::LineRenderer* line = lineRenderer_.get()) line->SetEnabled(false);

    auto& tweens = tween::TweenManager::Instance();
    auto sequence = tweens.NewSequence();
    render::SpriteRenderer* sprite = arrowSprite_.get();
    engine::Ref<render::SpriteRenderer> spriteRef(sprite);
    auto getColor = [spriteRef] { return spriteRef ? spriteRef->color : render::Color::White(); };
    auto setColor = [spriteRef](const render::Color& c) {
        if (spriteRef) spriteRef->color = c;
    };
    if (sprite && !(sprite->color == render::Color::White())) {
        // Resets the tint to white but keeps the current alpha, so the fade-in continues from what
        // is on screen.
        sprite->color = render::Color(1.0f, 1.0f, 1.0f, sprite->color.a);
        sequence->Append(tween::TargetTweens::Fade(*sprite, getColor, setColor, 1.0f, arrowAppearDuration));
    }
    engine::Ref<SewingTutorial> self(this);
    auto glide = tweens.Value(0.0f, 1.0f, arrowMoveDuration, [self](float v) {
        SewingTutorial* t = self.get();
        engine::SceneObject* arrowObject = t ? t->arrow.get() : nullptr;
        if (!arrowObject) return;
        // The path is read at every update, so the arrow follows a moving tip.
        arrowObject->transform().SetPosition(t->points[0] + (t->points[1] - t->points[0]) * v);
    });
    glide->SetEase(arrowMoveEase);
    sequence->Append(glide);
    sequence->AppendInterval(arrowMoveDelay);
    if (sprite) sequence->Append(tween::TargetTweens::Fade(*sprite, getColor, setColor, 0.0f, arrowAppearDuration));
    sequence->SetLoops(-1, tween::LoopType::Restart);
    tween::TargetTweens::Bind(*sequence, *this);
    arrowSequence = sequence;
}

// The loop is killed before the fade-out starts, because its own fades would otherwise compete for
// the sprite's alpha.
void SewingTutorial::Hide() {
    if (render::LineRenderer* line = lineRenderer_.get()) line->SetEnabled(false);
    visible = false;
    KillLoop();
    if (render::SpriteRenderer* sprite = arrowSprite_.get()) {
        engine::Ref<render::SpriteRenderer> spriteRef(sprite);
        tween::TargetTweens::Fade(
            *sprite, [spriteRef] { return spriteRef ? spriteRef->color : render::Color::White(); },
            [spriteRef](const render::Color& c) {
                if (spriteRef) spriteRef->color = c;
            },
            0.0f, arrowAppearDuration);
    }
}

// Setting isComplete keeps LateUpdate from bringing the arrow back on the next release.
void SewingTutorial::Close() {
    isComplete = true;
    Hide();
    if (engine::SceneObject* a = arrow.get()) a->SetActive(false);
}

// Pulses the holes after the first in turn, 0.2 seconds apart. An empty entry is skipped but still
// takes its wait.
engine::Routine SewingTutorial::ShowTips() {
    for (std::size_t i = 1; i < tutorialHolesOrder.size(); ++i) {
        if (SewingHole* hole = tutorialHolesOrder[i].get()) hole->PulseOnce();
        co_await engine::WaitSeconds(0.2f);
    }
}

void SewingTutorial::LateUpdate() {
    const SewingManager* manager = SewingManager::instance();
    if (!isComplete && moveFromTouch && manager && manager->spawned()) {
        const ISewingNeedle* needle = manager->sewingNeedle();
        if (PointerPressed()) {
            // Decided at the press and kept until the release: the arrow returns just for a
            // gesture that had begun dragging the needle.
            canBeShown = needle && needle->isDragBeggined();
            if (visible) Hide();
        } else if (PointerReleased() && canBeShown) {
            const std::optional<glm::vec3> tip = RopeTip();
            const SewingHole* hole = NewestShownHole();
            const bool fromFinger = Brodix::GameConfig::Current().tutorialMoveFromTouch;
            // The tight point replaces the hole as target once all holes are shown, and just when
            // the arrow is to start from the finger.
            const engine::Transform* tight = fromFinger && isTighting ? tightPoint.get() : nullptr;
            if (tip && (tight || hole)) {
                const glm::vec2 t{*tip};
                const glm::vec2 target = tight ? glm::vec2(tight->position()) : glm::vec2(hole->position());
                if (fromFinger) {
                    // The arrow starts at the lifted finger and shows the move still to make.
                    lastTouchPoint = PointerWorldPoint();
                    // The same shift moves both ends, so the arrow keeps the direction and length
                    // of the real move. With the tip at (1, 1), the target at (4, 1) and the
                    // finger at (2, 3), the shift is (1, 2) and the arrow runs from (2, 3) to (5,
                    // 3).
                    const glm::vec2 shift = lastTouchPoint - t;
                    points[0] = {t + shift, zOffset};
                    points[1] = {target + shift, zOffset};
                } else {
                    points[0] = {t, zOffset};
                    points[1] = {target, zOffset};
                }
            }
            // Reached even without a tip or target; the arrow then replays the path already in
            // points.
            PrepareArrow();
            BeginShowArrow();
        }
    }
    if (visible) {
        CalcPoints();
        if (render::LineRenderer* line = lineRenderer_.get()) {
            line->SetPositions({points[0], points[1]});
            // Scaling with the distance keeps the texture's density even: a path of 5 with
            // textureOffset 0.5 gives a scale of 2.5.
            line->textureScale = {glm::distance(points[0], points[1]) * textureOffset, 1.0f};
        }
    }
}

}  // namespace Sewing
