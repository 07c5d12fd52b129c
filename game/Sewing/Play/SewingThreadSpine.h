#pragma once
// The spine of a stitch: its points are the thread rope's. The rope's values are set on the
// stitch template and copied into the rope at creation; the line object is the rope's pen.
//
// The spine owns its rope (a regular ThreadRope, or a variant's rope handed in by a spine that
// derives from this one) for its whole life; callers reach it through rope() and never keep
// it beyond the stitch.
#include "game/Line/LinePainterSpine.h"
#include "game/Sewing/Thread/ThreadRope.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <memory>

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

    SewingThreadSpine();
    ~SewingThreadSpine() override;

    ThreadRope& rope() { return *rope_; }
    const ThreadRope& rope() const { return *rope_; }

    // Starts the rope at the start hole.
    void Init(const SewingHole& startHole);
    void Init() override;
    // The hole the stitch ends at; none reopens it.
    void SetEndPoint(const SewingHole* endHole);
    void UpdatePointsMaxLength() { rope_->UpdatePointsMaxLength(); }
    void Dispose() override;
    void UndoDispose();

    bool withoutStartHole() const { return rope_->withoutStartHole; }
    void SetWithoutStartHole(bool loose) { rope_->withoutStartHole = loose; }
    bool isTighten() const { return rope_->isTighten; }
    float actualLength() const { return rope_->ActualLength(); }
    float CurrentLength() const override { return rope_->CurrentLength(); }
    void SetCurrentLength(float length) override { rope_->SetCurrentLength(length); }
    bool IsMaxLength() const override { return rope_->IsMaxLength(); }
    const std::vector<glm::vec3>& RopePoints() const { return rope_->Points(); }

    // The start and end holes move with their parts: the rope's anchors follow them.
    virtual void SyncAnchors();

protected:
    // A variant's spine hands in its own rope.
    explicit SewingThreadSpine(std::unique_ptr<ThreadRope> rope);

    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<ThreadRope> rope_;
    engine::Ref<SewingHole> startHole_;
    engine::Ref<SewingHole> endHole_;

    BOOST_DESCRIBE_CLASS(SewingThreadSpine, (Line::LinePainterSpine),
                         (useMultipleRecalc, multipleRecalcValue, sewingSegmentLength, sewingDec, fixLastPoint,
                          fixMaxLength, manualRecalc, tightPower),
                         (), ())
};

}  // namespace Sewing
