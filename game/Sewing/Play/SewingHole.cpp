/*
 * Tracks whether a hole is taken, judges whether it meets its partner, and animates its highlight.
 * Take links the hole to the one before it and, when the stitch joins two different parts, has
 * both parts make joints and hands them to the line; UndoTake clears the hole's own links again.
 * The connection tests then use distance, the stitched lines or the previous and next holes,
 * depending on the question. Start must run before a pulse, because it sets the base scale from
 * which pulses are measured.
 */
#include "game/Sewing/Play/SewingHole.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>

namespace Sewing {

void SewingHole::Awake() { parentCloth_ = engine::Ref<SewingCloth>(gameObject().GetComponentInParent<SewingCloth>()); }

void SewingHole::Start() {
    const auto& config = Brodix::GameConfig::Current();
    // With useHoleActualSize the template's scale is dropped. A local scale of 0.5 and a
    // multiplier of 1.2 give 0.6 normally, but 1.2 with the flag on.
    const glm::vec3 base = config.useHoleActualSize ? glm::vec3(1.0f) : transform().localScale();
    transform().SetLocalScale(base * config.holeSizeMult);
    // Only x is kept, because the pulses scale the hole evenly on every axis.
    startScale = transform().localScale().x;
}

void SewingHole::Update() {
    if (engine::Shortcuts::Held(SDLK_d)) Hide();
}

void SewingHole::OnDestroy() { KillPulses(); }

glm::vec3 SewingHole::Position() const { return transform().position(); }

glm::vec3 SewingHole::position() const {
    glm::vec3 p = Position();
    // Depth is flattened so that distances and joint points lie in the 2D physics plane.
    p.z = 0.0f;
    return p;
}

bool SewingHole::Visible() const { return gameObject().activeSelf(); }

// The hole's own manual value comes first, then the line config, and 0.3 when no config exists.
float SewingHole::winDistance() const {
    if (useManualWinDistance) return manualWinDistance;
    if (const SewingLineConfig* config = SewingLineConfig::instance()) return config->holeWinDistance;
    return 0.3f;
}

void SewingHole::Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine, SewingHole* prev) {
    isTaken_ = true;
    HideSprite();
    startLine_ = engine::Ref<SewingLinePainter>(prevLine);
    endLine_ = engine::Ref<SewingLinePainter>(currentLine);
    // The taken state and both lines are stored before this exit, so a hole that cannot be
    // tightened still records its stitches, but gets no previous hole and no joints.
    if (!canBeTighten || !prev) return;
    prevHole_ = engine::Ref<SewingHole>(prev);
    prev->SetNextHole(this);
    // A stitch within one part has nothing to draw together, so it gets no joints. The link
    // between the holes is already made and stays.
    if (!prev->canBeTighten || prev->parentCloth() == parentCloth()) return;
    if (!prevLine) return;
    SewingCloth* prevCloth = prev->parentCloth();
    SewingCloth* ownCloth = parentCloth();
    if (!prevCloth || !ownCloth) return;

    // The stitch that ended at the previous hole.
    SewingLinePainter* earlier = nullptr;
    if (SewingHole* s = prevLine->startHole.get()) earlier = s->startLine();
    const SewingManager* manager = SewingManager::instance();
    const bool priority = Brodix::GameConfig::Current().tightByPriority ||
                          (manager && manager->forcePriorityTighting) || forcePriorityTighting ||
                          prev->forcePriorityTighting;
    if (priority && earlier && earlier->IsJointsConnected()) {
        // The earlier stitch already joins a matching pair, so the new one gives way: its joint at
        // the previous hole is switched off, leaving that part to the earlier stitch. The joints
        // must be added first, or there would be no start joint to disable.
        if (HolesConnectProperly(earlier->startHole.get(), earlier->endHole.get())) {
            prevLine->AddJoints(prevCloth->MakeJoint(*prev), prev, ownCloth->MakeJoint(*this), this);
            prevLine->DisableStartJoint();
            return;
        }
        // The reverse case: the new stitch joins a matching pair and the earlier one does not, so
        // the earlier one lets go at its end. The new joints are then added below with both ends
        // active.
        if (HolesConnectProperly(this, prev)) earlier->DisableEndJoint();
    }
    prevLine->AddJoints(prevCloth->MakeJoint(*prev), prev, ownCloth->MakeJoint(*this), this);
}

void SewingHole::UndoTake() {
    isTaken_ = false;
    if (render::SpriteRenderer* s = Sprite()) s->gameObject().SetActive(true);
    startLine_ = {};
    endLine_ = {};
    // The previous hole's forward link is cleared while prevHole_ still names it. Joints are not
    // touched here, as Take handed them to the line.
    if (SewingHole* prev = prevHole_.get()) prev->SetNextHole(nullptr);
    prevHole_ = {};
}

bool SewingHole::IsConnectedTo(const SewingHole* targetHole) const {
    if (!targetHole || targetHole == this) return false;
    // The limit is inclusive and belongs to this hole, so the answer can differ by side: at
    // distance 0.4, a hole with limit 0.5 is connected to one whose own limit is 0.3, but not the
    // other way round.
    return glm::length(glm::vec2(position() - targetHole->position())) <= winDistance();
}

bool SewingHole::IsProperlyConnect() const {
    if (isFakeHole) return true;
    const SewingHole* destination = destinationHole.get();
    if (!destination) {
        const SewingHole* neighbour = neighbourDestinationHole.get();
        // With no destination of its own, the hole relies on the link SewingCloth set from the
        // other side. With extra destinations enabled, one of the candidates must be near;
        // otherwise a hole without any partner passes.
        if (checkAdditionalDestinationHoles) {
            if (neighbour && IsConnectedTo(neighbour)) return true;
            for (const auto& h : additionalDestinationHoles)
                if (IsConnectedTo(h.get())) return true;
            return false;
        }
        return neighbour ? IsConnectedTo(neighbour) : true;
    }
    // Here the stitch itself counts, not the distance: the line arriving from the destination or
    // the one leading to it is enough, however far apart the parts still are.
    if (justConnectForWin) {
        const SewingLinePainter* start = startLine_.get();
        const SewingLinePainter* end = endLine_.get();
        return (start && start->startHole.get() == destination) || (end && end->endHole.get() == destination);
    }
    if (IsConnectedTo(destination)) return true;
    if (checkAdditionalDestinationHoles) {
        for (const auto& h : additionalDestinationHoles)
            if (IsConnectedTo(h.get())) return true;
    }
    return false;
}

bool SewingHole::ConnectedToDestionation() const {
    const SewingHole* target = destinationHole ? destinationHole.get() : neighbourDestinationHole.get();
    if (!target) return false;
    // Asks whether the thread runs directly between the two holes, in either direction, and
    // ignores how far apart they are.
    return target == prevHole_.get() || target == nextHole_.get();
}

bool SewingHole::HolesConnectProperly(const SewingHole* hole1, const SewingHole* hole2) {
    if (!hole1 || !hole2) return false;
    // One side naming the other is enough, since a pair may be linked from one end only. Two holes
    // without destinations do not match, because the null check comes first.
    return hole1->destinationHole.get() == hole2 || hole2->destinationHole.get() == hole1;
}

render::SpriteRenderer* SewingHole::Sprite() {
    // Looked up on first use and kept. The search covers the children only, in order, and the
    // first one that yields a sprite wins; while none is found, each call searches again.
    if (!sprite) {
        for (engine::Transform* child : transform().children()) {
            if (auto* s = child->gameObject().GetComponentInChildren<render::SpriteRenderer>(true)) {
                sprite = engine::Ref<render::SpriteRenderer>(s);
                break;
            }
        }
    }
    return sprite.get();
}

void SewingHole::HideSprite() {
    // Switches off the sprite's object, not the hole's, so a taken hole stays active and Visible
    // still reports true.
    if (render::SpriteRenderer* s = Sprite()) s->gameObject().SetActive(false);
}

void SewingHole::Hide() { gameObject().SetActive(false); }

void SewingHole::Show() { gameObject().SetActive(true); }

void SewingHole::KillPulses() {
    if (pulseTween) pulseTween->Kill();
    // The waiting timer has to go too, or it would start an endless pulse after the caller had
    // stopped it.
    if (pulseDelayedTween) pulseDelayedTween->Kill();
    pulseTween.reset();
    pulseDelayedTween.reset();
}

void SewingHole::BeginPulse(bool forced) {
    KillPulses();
    const float delay = forced ? 0.0f : Brodix::GameConfig::Current().holesHighlightDelay;
    engine::Ref<SewingHole> self(this);
    auto timer = tween::TweenManager::Instance().DelayedCall(
        delay,
        [self] {
            SewingHole* h = self.get();
            if (!h) return;
            // An interrupted pulse may have left the hole part-way, so the scale is reset first.
            // With startScale 1 and pulseScale 1.2 the hole then swings between 1 and 1.2.
            h->transform().SetLocalScale(glm::vec3(h->startScale));
            auto t = tween::TargetTweens::Scale(h->transform(), h->startScale * h->pulseScale, h->pulseScaleDelay);
            t->SetLoops(-1, tween::LoopType::Yoyo);
            h->pulseTween = t;
        },
        true);
    tween::TargetTweens::Bind(*timer, *this);
    pulseDelayedTween = timer;
}

void SewingHole::PulseOnce() {
    KillPulses();
    auto t = tween::TargetTweens::Scale(transform(), startScale * pulseScale, 0.2f);
    // Two loops of 0.2 s, out and back, take 0.4 s, which matches the beat of the hint helper's
    // wave.
    t->SetLoops(2, tween::LoopType::Yoyo);
    pulseTween = t;
    if (render::SpriteRenderer* s = Sprite()) {
        engine::Ref<render::SpriteRenderer> ref(s);
        auto c = tween::TargetTweens::Color<render::SpriteRenderer, render::Color>(
            *s, [ref] { return ref ? ref->color : render::Color::White(); },
            [ref](const render::Color& v) {
                if (ref) ref->color = v;
            },
            render::Color::Green(), 0.2f);
        c->SetLoops(2, tween::LoopType::Yoyo);
    }
}

void SewingHole::StopPulse() {
    KillPulses();
    // Eases back to the base scale instead of jumping. Kept in pulseTween so that a new pulse can
    // cancel the return.
    pulseTween = tween::TargetTweens::Scale(transform(), startScale, pulseScaleDelay);
}

}  // namespace Sewing
