/*
 * Connects a thread rope to scene objects: the object's position drives the rope's pen, and the
 * two holes drive its ends. Awake copies the settings into the rope, an Init overload starts it,
 * and each Update refreshes the anchors before the rope advances, so the rope works with current
 * positions.
 */
#include "game/Sewing/Play/SewingThreadSpine.h"

#include "game/Sewing/Play/SewingHole.h"

namespace Sewing {

SewingThreadSpine::SewingThreadSpine() : SewingThreadSpine(std::make_unique<ThreadRope>()) {}

// A null rope is replaced by a regular one, so rope_ holds an object from construction on and the
// accessors can dereference it unchecked.
SewingThreadSpine::SewingThreadSpine(std::unique_ptr<ThreadRope> rope)
    : rope_(rope ? std::move(rope) : std::make_unique<ThreadRope>()) {}

SewingThreadSpine::~SewingThreadSpine() = default;

void SewingThreadSpine::Awake() {
    rope_->maxLength = maxLength;
    rope_->isEndless = isEndless;
    rope_->useMultipleRecalc = useMultipleRecalc;
    rope_->multipleRecalcValue = multipleRecalcValue;
    rope_->sewingSegmentLength = sewingSegmentLength;
    rope_->sewingDec = sewingDec;
    rope_->fixLastPoint = fixLastPoint;
    rope_->fixMaxLength = fixMaxLength;
    rope_->manualRecalc = manualRecalc;
    rope_->tightPower = tightPower;
}

void SewingThreadSpine::Init(const SewingHole& startHole) {
    startHole_ = engine::Ref<SewingHole>(const_cast<SewingHole*>(&startHole));
    rope_->pen = GetPosition();
    rope_->Init(startHole.position());
}

void SewingThreadSpine::Init() {
    rope_->pen = GetPosition();
    rope_->Init(glm::vec3(glm::vec2(GetPosition()), 0.0f));
}

void SewingThreadSpine::SetEndPoint(const SewingHole* endHole) {
    endHole_ = engine::Ref<SewingHole>(const_cast<SewingHole*>(endHole));
    rope_->SetEndPoint(endHole ? std::optional<glm::vec3>(endHole->position()) : std::nullopt);
}

void SewingThreadSpine::Dispose() {
    LinePainterSpine::Dispose();
    rope_->Dispose();
}

void SewingThreadSpine::UndoDispose() {
    disposed_ = false;
    rope_->UndoDispose();
}

// The end hole is followed just while the rope is closed; an open rope keeps its end anchor
// untouched. A hole that is gone leaves the last anchor in place.
void SewingThreadSpine::SyncAnchors() {
    rope_->pen = GetPosition();
    if (const SewingHole* s = startHole_.get()) rope_->startHole = s->position();
    if (const SewingHole* e = endHole_.get(); e && rope_->IsClosed()) rope_->endHole = e->position();
}

void SewingThreadSpine::Update() {
    SyncAnchors();
    rope_->Update();
}

}  // namespace Sewing
