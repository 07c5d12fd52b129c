#pragma once
// One stitch: the painter of a line object made from the level's stitch template, with its
// start and end hole, its drawing state and the two target joints that make it pull the cloth
// parts together. The rope (SewingThreadSpine) and the renderer (SewingThreadLineRenderer) sit
// on the same object.
#include "game/Line/LinePainter.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace physics {
class TargetJoint2D;
}

namespace Sewing {

class SewingHole;
class SewingThreadSpine;
class SewingThreadLineRenderer;

class SewingLinePainter : public Line::LinePainter {
public:
    struct JointInfo {
        engine::Ref<physics::TargetJoint2D> joint;
        engine::Ref<SewingHole> hole;
        explicit operator bool() const { return static_cast<bool>(joint); }
    };

    engine::Ref<SewingHole> startHole;
    engine::Ref<SewingHole> endHole;
    float decMult = 1.0f;
    float tightMult = 1.0f;
    float tightMinDist = 0.0f;
    float tightManualValue = 0.3f;
    float pullingMaxForce = 2.0f;
    engine::Ref<SewingHole> lastConnectedHole;

    bool isClosed() const { return isClosed_; }
    const JointInfo& startJoint() const { return startJoint_; }
    const JointInfo& endJoint() const { return endJoint_; }
    JointInfo& startJoint() { return startJoint_; }
    JointInfo& endJoint() { return endJoint_; }
    bool IsJointsConnected() const { return static_cast<bool>(startJoint_) || static_cast<bool>(endJoint_); }

    SewingThreadSpine* sewingSpine() const;
    SewingThreadLineRenderer* sewingLineRenderer() const;
    glm::vec3 startDestionationPoint() const { return CalcStartDestPoint(); }
    glm::vec3 endDestionationPoint() const { return CalcEndDestPoint(); }

    glm::vec3 GetTouchPoint(std::optional<glm::vec3> screenPosition) override;

    virtual void Init(render::Camera* cam, bool lineIsFront);
    using Line::LinePainter::Init;
    virtual void BeginDraw(std::optional<glm::vec3> position);
    using Line::LinePainter::BeginDraw;
    // Tightening: the rope paid out or took back thread.
    virtual void SpineDecreased(SewingThreadSpine& spine, float decValue, float decRemainder);
    virtual void SpineIncreased(SewingThreadSpine& spine, float incValue);
    virtual void TightDestinationPoints(float tightValue);
    virtual void RecalcJoints(float tightValue);
    virtual void TryPullTight(bool forced);
    virtual void ForcedTryPullTight(bool forced);
    virtual glm::vec3 CalcStartDestPoint() const;
    virtual glm::vec3 CalcEndDestPoint() const;
    virtual void FinishDraw(SewingHole& hole);
    using Line::LinePainter::FinishDraw;
    virtual void UndoFinishDraw();
    // Stores the joints made at the stitch's two holes.
    virtual void AddJoints(physics::TargetJoint2D* start, SewingHole* startAt, physics::TargetJoint2D* end,
                           SewingHole* endAt);
    virtual void DisableStartJoint();
    virtual void DisableEndJoint();
    virtual void UndoStopDraw() { isDrawing_ = true; }

protected:
    void Update() override;

    bool isClosed_ = false;
    JointInfo startJoint_;
    JointInfo endJoint_;

    BOOST_DESCRIBE_CLASS(SewingLinePainter, (Line::LinePainter),
                         (decMult, tightMult, tightMinDist, tightManualValue, pullingMaxForce), (), ())
};

}  // namespace Sewing
