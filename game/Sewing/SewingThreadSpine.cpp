/*
 * Connects a stitch's line object to the ThreadRope that computes its points. Awake copies the
 * template's values into the rope, Init then starts it at a hole or at the object's own place, and
 * SetEndPoint closes or reopens it. From then on each Update refreshes the rope's anchors before
 * the rope itself moves.
 */
#include "game/Sewing/SewingThreadSpine.h"

#include "game/Sewing/SewingHole.h"

namespace Sewing {

// The copy is made once: changing these fields on the spine after Awake does not reach the rope.
void SewingThreadSpine::Awake() {
    rope.maxLength = maxLength;
    rope.isEndless = isEndless;
    rope.useMultipleRecalc = useMultipleRecalc;
    rope.multipleRecalcValue = multipleRecalcValue;
    rope.sewingSegmentLength = sewingSegmentLength;
    rope.sewingDec = sewingDec;
    rope.fixLastPoint = fixLastPoint;
    rope.fixMaxLength = fixMaxLength;
    rope.manualRecalc = manualRecalc;
    rope.tightPower = tightPower;
}

void SewingThreadSpine::Init(const SewingHole& startHole) {
    startHole_ = engine::Ref<SewingHole>(const_cast<SewingHole*>(&startHole));
    rope.pen = GetPosition();
    rope.Init(startHole.position());
}

// Without a hole the rope starts under the pen, with z flattened to 0.
void SewingThreadSpine::Init() {
    rope.pen = GetPosition();
    rope.Init(glm::vec3(glm::vec2(GetPosition()), 0.0f));
}

void SewingThreadSpine::SetEndPoint(const SewingHole* endHole) {
    endHole_ = engine::Ref<SewingHole>(const_cast<SewingHole*>(endHole));
    rope.SetEndPoint(endHole ? std::optional<glm::vec3>(endHole->position()) : std::nullopt);
}

void SewingThreadSpine::Dispose() {
    LinePainterSpine::Dispose();
    rope.Dispose();
}

void SewingThreadSpine::UndoDispose() {
    disposed_ = false;
    rope.UndoDispose();
}

void SewingThreadSpine::SyncAnchors() {
    rope.pen = GetPosition();
    if (const SewingHole* s = startHole_.get()) rope.startHole = s->position();
    // The end hole is followed only while the rope is closed; an open rope has no end anchor to
    // move.
    if (const SewingHole* e = endHole_.get(); e && rope.IsClosed()) rope.endHole = e->position();
}

void SewingThreadSpine::Update() {
    SyncAnchors();
    rope.Update();
}

}  // namespace Sewing
