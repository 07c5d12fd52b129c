#pragma once
// The spine of a stitch: its points are the thread rope's. The rope's values are set on the
// stitch template and copied into the rope at creation; the line object is the rope's pen.
#include "game/Line/LinePainterSpine.h"
#include "game/Sewing/ThreadRope.h"
#include "platform/engine/Ref.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class SewingHole;

class SewingThreadSpine : public Line::LinePainterSpine {
public:
    bool useMultipleRecalc = false;
    float multipleRecalcValue = 1.0f;
    float sewingSegmentLength = 0.2f;
    float sewingDec = 0.1f;
    bool fixLastPoint = false;
    bool fixMaxLength = false;
    bool manualRecalc = false;
    float tightPower = 10.0f;

    ThreadRope rope;

    // Starts the rope at the start hole.
    void Init(const SewingHole& startHole);
    void Init() override;
    // The hole the stitch ends at; none reopens it.
    void SetEndPoint(const SewingHole* endHole);
    void UpdatePointsMaxLength() { rope.UpdatePointsMaxLength(); }
    void Dispose() override;
    void UndoDispose();

    bool withoutStartHole() const { return rope.withoutStartHole; }
    void SetWithoutStartHole(bool loose) { rope.withoutStartHole = loose; }
    bool isTighten() const { return rope.isTighten; }
    float actualLength() const { return rope.ActualLength(); }
    float CurrentLength() const override { return rope.CurrentLength(); }
    void SetCurrentLength(float length) override { rope.SetCurrentLength(length); }
    bool IsMaxLength() const override { return rope.IsMaxLength(); }
    const std::vector<glm::vec3>& RopePoints() const { return rope.Points(); }

    // The start and end holes move with their parts: the rope's anchors follow them.
    void SyncAnchors();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<SewingHole> startHole_;
    engine::Ref<SewingHole> endHole_;

    BOOST_DESCRIBE_CLASS(SewingThreadSpine, (Line::LinePainterSpine),
                         (useMultipleRecalc, multipleRecalcValue, sewingSegmentLength, sewingDec, fixLastPoint,
                          fixMaxLength, manualRecalc, tightPower),
                         (), ())
};

}  // namespace Sewing
