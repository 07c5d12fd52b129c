#pragma once
// The visible 3D needle: the drag controller a level uses instead of the thread head when the
// game config's needleVisible is on. The finger drags it freely like the thread head; when its
// point comes within the magnet distance of a hole the sewing manager offers it, it locks into
// that hole, and from then on the finger pushes it through: it moves along the direction it
// locked in, may tilt up to holeMaxAngle (in full from a push of holeAngleDist on, in part
// before), shows less of itself on the near side of the cloth and more on the far side (the
// cut-outs of its two models), and once its back end has passed the hole the hole is captured,
// exactly once. Pulling it back out of the hole unlocks it without a capture, and it does not
// lock into that hole again before its point has left the hole's magnet distance.
//
// The level template gives the two models (cut-out renderers drawn in front of and behind the
// cloth), the two side points ([0] the point, [1] the back end) and the two control points
// ([1] where the thread is attached, [0] the drag handle). It raises onBeginDrag and
// onEndDrag as the thread head does, so the level's swipe hint hides while it is dragged.
// A lock that happens while no finger is down (the point stood within reach of a hole at the
// start, or after an undo) leaves no drag behind: the next press starts a fresh push from where
// the finger lands, so the needle never jumps by the distance from an old pointer position.
#include "game/Sewing/Play/ISewingNeedle.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace render {
class Camera;
class CutoutMeshRenderer;
}  // namespace render

namespace Sewing {

class SewingNeedle : public engine::Component, public ISewingNeedle {
public:
    static SewingNeedle* instance() { return instance_.get(); }

    engine::Ref<render::Camera> camera;  // the level camera: pointer positions on the sewing plane
    engine::Ref<render::CutoutMeshRenderer> modelFront;
    engine::Ref<render::CutoutMeshRenderer> modelBack;
    std::vector<engine::Ref<engine::Transform>> sidePoints;     // [0] point, [1] back end
    std::vector<engine::Ref<engine::Transform>> controlPoints;  // [0] drag handle, [1] thread point
    float dragMult = 1.0f;         // factor of the finger's world movement
    float holeMaxAngle = 15.0f;    // degrees it may turn from its locked direction
    float holeAngleDist = 1.0f;    // push depth from which the full turn is allowed
    float holeNeedleMult = 1.0f;   // factor of the cut-out
    bool canDrag = true;

    // --- ISewingNeedle ----------------------------------------------------------------------
    engine::Event<>& onBeginDrag() override { return onBeginDrag_; }
    engine::Event<>& onEndDrag() override { return onEndDrag_; }
    const std::vector<glm::vec2>& points() const override { return points_; }
    bool isLockedInHole() const override { return isLockedInHole_; }
    bool isDragBeggined() const override { return isDragBeggined_; }
    // A running drag is neither ended nor reported.
    void BlockDrag() override { canDrag = false; }
    void UnblockDrag() override { canDrag = true; }
    glm::vec2 GetThreadPoint() const override;
    void CorrectBack() override;
    // Offered by the manager every frame for each untaken hole while the needle is not
    // locked: true when it locked into the hole.
    bool CheckForLockInHole(SewingHole& hole) override;
    void HideModel() override;
    void SetPoints(const std::vector<glm::vec2>& newPoints) override;
    void TryPullTight() override;

    // --- State others read --------------------------------------------------------------------
    SewingHole* lockedHole() const { return lockedHole_.get(); }
    glm::vec2 lockedPos() const { return lockedPos_; }
    glm::vec2 lockedDir() const { return lockedDir_; }
    glm::vec2 lockedDestination() const { return lockedDestination_; }
    bool needBeUnlock() const { return needBeUnlock_; }
    float holeNeedleDist() const { return holeNeedleDist_; }
    float length() const { return length_; }
    // Where the current drag began: the pointer's world point, and the drag point (in a hole:
    // the locked destination) it moves from.
    glm::vec2 dragStartPointer() const { return startDrag_; }
    glm::vec2 dragStartPoint() const { return startPos_; }
    // The needle's axis (origin towards its point) as it stands now.
    glm::vec2 Axis() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    glm::vec2 PointerWorld() const;
    glm::vec2 PointOf(const std::vector<engine::Ref<engine::Transform>>& list, std::size_t i) const;
    void SetPosition(glm::vec2 position, bool forced);
    void Solve();
    void UpdatePosition();
    void PlaceNeedle(glm::vec2 position, glm::vec2 up);
    void BeginLockInHole(SewingHole& hole);
    void DragInHole();
    void UnlockFromHole(bool takeHole);
    void UpdateModel(float value);
    void BeginDrag();
    void EndDrag();

    static inline engine::Ref<SewingNeedle> instance_;

    engine::Event<> onBeginDrag_;
    engine::Event<> onEndDrag_;
    bool isDragBeggined_ = false;
    glm::vec2 startDrag_{0.0f};
    glm::vec2 startPos_{0.0f};
    glm::vec2 startPos2_{0.0f};
    float length_ = 0.0f;
    float offset_ = 0.0f;
    float offsetSign_ = 1.0f;
    std::vector<glm::vec2> points_;
    bool isLockedInHole_ = false;
    engine::Ref<SewingHole> lockedHole_;
    glm::vec2 lockedPos_{0.0f};
    glm::vec2 lockedDir_{0.0f};
    glm::vec2 lockedDestination_{0.0f};
    glm::vec2 lockedDestination2_{0.0f};
    bool needBeUnlock_ = false;
    float holeNeedleDist_ = 0.0f;

    BOOST_DESCRIBE_CLASS(SewingNeedle, (),
                         (camera, modelFront, modelBack, sidePoints, controlPoints, dragMult, holeMaxAngle,
                          holeAngleDist, holeNeedleMult, canDrag),
                         (), ())
};

}  // namespace Sewing
