/*
 * Gives a toy part its run-time behaviour: linking it to the sewing manager, judging whether it
 * moves, supplying the joints that stitches pull on, and showing its end-of-level outline. Awake
 * collects the child holes and completes their one-sided destination links, which the holes later
 * read to judge a connection. FixedUpdate stores the pose that LateUpdate compares against. The
 * two outline animations share one outline object, so each stops the other's tweens before it
 * starts.
 */
#include "game/Sewing/Play/SewingCloth.h"

#include "game/Sewing/Shapes/ClothBody.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Config/GameSettings.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/render/Outline/Outline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Sewing {

namespace {
float ZAngle(const glm::quat& q) { return glm::degrees(glm::eulerAngles(q).z); }

// a - b in degrees, brought into -180..180.
float DeltaAngle(float a, float b) {
    // The remainder lies strictly between -360 and 360, so one correction by 360 is enough. For
    // 170 and -170 the raw difference is 340, which becomes -20: the short way round.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace

bool SewingCloth::IsStatic() const {
    // A part without a body counts as not static.
    const physics::Rigidbody2D* body = rigidbody2D_.get();
    return body && body->bodyType() == physics::RigidbodyType2D::Static;
}

void SewingCloth::Awake() {
    rigidbody2D_ = engine::Ref<physics::Rigidbody2D>(GetComponent<physics::Rigidbody2D>());
    SewingManager* manager = SewingManager::instance();
    if (!manager) engine::Log::Error("Cloth part {0} created without a sewing manager in the level", name());
    if (manager) manager->RegisterCloth(*this);
    holes.clear();
    for (SewingHole* hole : gameObject().GetComponentsInChildren<SewingHole>(false)) {
        holes.emplace_back(hole);
        if (manager) manager->RegisterHole(*hole);
        SewingHole* destination = hole->destinationHole.get();
        // Gives the far hole a link back when the pair was set up from one side only. A
        // destination that names its own destination is left alone; if several holes here point at
        // the same one, the last found stays.
        if (destination && !destination->destinationHole) destination->neighbourDestinationHole = engine::Ref<SewingHole>(hole);
    }
    lastPos = transform().position();
    lastRotation = transform().rotation();
    if (Brodix::GameConfig::Current().useOutlinesOnWinLose) {
        auto& outline = gameObject().AddComponent<render::Outline>();
        for (render::Renderer* r : gameObject().GetComponentsInChildren<render::Renderer>(false)) {
            // The outline just added can turn up in this search, so it must be kept out of its own
            // targets.
            if (r == &outline || dynamic_cast<render::SpriteRenderer*>(r)) continue;
            outline.targets.emplace_back(r);
        }
        outline.SetEnabled(false);
        _outline = engine::Ref<render::Outline>(&outline);
    }
}

namespace {
// The outline's colour, reached through the outline so a tween never outlives it.
auto OutlineGetter(engine::Ref<render::Outline> ref) {
    // A gone outline reads as a default colour instead of being dereferenced.
    return [ref] { return ref ? ref->color : render::Color(); };
}
auto OutlineSetter(engine::Ref<render::Outline> ref) {
    return [ref](const render::Color& c) {
        if (ref) ref->color = c;
    };
}
}  // namespace

void SewingCloth::ShowWrongAnimation() {
    render::Outline* outline = _outline.get();
    if (!Brodix::GameConfig::Current().useOutlinesOnWinLose || !outline) return;
    // Without this, an endless fade from an earlier call would keep writing the same alpha.
    tween::TweenManager::Instance().Kill(outline);
    outline->SetEnabled(true);
    // Set before the fade is made, because the fade starts from this colour's alpha and swings
    // between it and 1.
    outline->color = Brodix::GameSettings::instance().wrongPartOutlineColor;
    engine::Ref<render::Outline> ref(outline);
    tween::TargetTweens::Fade(*outline, OutlineGetter(ref), OutlineSetter(ref), 1.0f, 1.0f)
        ->SetLoops(-1, tween::LoopType::Yoyo);
}

void SewingCloth::ShowRightAnimation() {
    render::Outline* outline = _outline.get();
    if (!outline) return;
    tween::TweenManager::Instance().Kill(outline);
    outline->SetEnabled(true);
    outline->color = Brodix::GameSettings::instance().rightPartOutlineColor;
    engine::Ref<render::Outline> ref(outline);
    auto sequence = tween::TweenManager::Instance().NewSequence();
    sequence->Append(tween::TargetTweens::Fade(*outline, OutlineGetter(ref), OutlineSetter(ref), 1.0f, 2.0f));
    sequence->Append(tween::TargetTweens::Fade(*outline, OutlineGetter(ref), OutlineSetter(ref), 0.0f, 1.0f));
    // Ties the whole sequence to the outline, the same target the Kill calls name.
    tween::TargetTweens::Bind(*sequence, *outline);
}

void SewingCloth::FixedUpdate() {
    // Recorded in the physics step, so LateUpdate measures the change since the last step, not
    // since the last drawn frame.
    lastPos = transform().position();
    lastRotation = transform().rotation();
}

void SewingCloth::LateUpdate() {
    const auto& config = Brodix::GameConfig::Current();
    const float d = glm::length(transform().position() - lastPos);
    const float a = DeltaAngle(ZAngle(transform().rotation()), ZAngle(lastRotation));
    // Differences are scaled by 1000, so the thresholds are in thousandths: a move threshold of 5
    // means 0.005 world units.
    isMoving_ = d * 1000.0f > config.toyPartMoveThreshold && std::fabs(a) * 1000.0f > config.toyPartRotateThreshold;
}

physics::TargetJoint2D* SewingCloth::MakeJoint(const SewingHole& hole) {
    auto& joint = gameObject().AddComponent<physics::TargetJoint2D>();
    // Without a ClothBody the joint keeps the spring values it was created with.
    if (const ClothBody* body = GetComponent<ClothBody>()) {
        joint.SetFrequency(body->jointFrequency);
        joint.SetDampingRatio(body->jointDampingRatio);
        joint.SetMaxForce(body->jointMaxForce);
    }
    const glm::vec3 world = hole.position();
    const glm::vec3 local = transform().InverseTransformPoint(world);
    // Anchor and target start at the same world point, so a new joint does not pull until its
    // target or the part moves. Each call adds another joint, so a part can carry several at once.
    joint.SetAnchor(glm::vec2(local));
    joint.SetTarget(glm::vec2(world));
    return &joint;
}

// Holes that are gone are skipped, and a part with no holes passes.
bool SewingCloth::IsHolesProperlyConnect() const {
    for (const auto& hole : holes)
        if (hole && !hole->IsProperlyConnect()) return false;
    return true;
}

}  // namespace Sewing
