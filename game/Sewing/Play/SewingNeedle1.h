#pragma once
// The thread head: the drag controller every player uses. The finger moves the drag point by
// its own screen movement (times the world size of a pixel and the config's line speed),
// relative to where the drag began; the head trails the drag point at a fixed distance, the
// rope of the active stitch follows the head, and the head is put back on the rope's end every
// frame. A finger beyond the rope's reach leaves the pen beyond it, which the rope reports as a
// pull and the drag frame turns into tightening.
#include "game/Sewing/Play/ISewingNeedle.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace render {
class Camera;
class MeshRenderer;
class SpriteRenderer;
}  // namespace render

namespace Sewing {

class SewingNeedle1 : public engine::Component, public ISewingNeedle {
public:
    static SewingNeedle1* instance() { return instance_.get(); }

    engine::Ref<render::Camera> camera;
    engine::Ref<engine::Transform> startPoint;  // where the drag point starts
    engine::Ref<engine::Transform> endPoint;    // where the thread point starts
    // Model i shows when the config's threadHead is i + 1: the ball sprite, then the arrow mesh.
    std::vector<engine::Ref<engine::SceneObject>> models;
    float rotateModelSpeed = 1.0f;  // degrees per second
    bool canDrag = true;

    // --- ISewingNeedle ----------------------------------------------------------------------
    engine::Event<>& onBeginDrag() override { return onBeginDrag_; }
    engine::Event<>& onEndDrag() override { return onEndDrag_; }
    const std::vector<glm::vec2>& points() const override { return points_; }
    bool isLockedInHole() const override { return false; }
    bool isDragBeggined() const override { return isDragBeggined_; }
    void BlockDrag() override;
    void UnblockDrag() override { canDrag = true; }
    glm::vec2 GetThreadPoint() const override;
    void CorrectBack() override;
    bool CheckForLockInHole(SewingHole& hole) override;
    void HideModel() override;
    void SetPoints(const std::vector<glm::vec2>& newPoints) override;
    void TryPullTight() override;

    // Both points onto the hole; the drag goes on from there without a jump.
    virtual void Apply(const SewingHole& hole);
    virtual void UpdateModel();

    // --- Hooks of the level modes -----------------------------------------------------------
    // Added to the drag point on every drag frame (a view that pans under the finger keeps
    // the head under it); zero by default.
    virtual glm::vec2 DragOffset() const { return glm::vec2(0.0f); }
    // Runs when a press starts a drag, before onBeginDrag is raised; nothing by default.
    virtual void OnDragStarting() {}

    float length() const { return length_; }
    glm::vec2 unitSize() const { return unitSize_; }
    // Where the drag began (or was last re-based by a capture or undo): the pointer's screen
    // position then and the drag point then. The drag point follows the pointer from there.
    glm::vec2 dragStartPointer() const { return startDrag_; }
    glm::vec2 dragStartPoint() const { return startPos_; }

    // The primary pointer (the first touch, else the mouse), as both drag controllers read it:
    // its screen position, and whether it went down this frame, is held, or went up.
    static glm::vec2 PointerPosition();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Redraws the active stitch, solves its rope and puts the head back onto the rope's end.
    void Solve();

private:

    void SetPosition(const glm::vec2& offset);
    void UpdatePosition();

    static inline engine::Ref<SewingNeedle1> instance_;

    engine::Event<> onBeginDrag_;
    engine::Event<> onEndDrag_;
    bool isDragBeggined_ = false;
    glm::vec2 startDrag_{0.0f};
    glm::vec2 startPos_{0.0f};
    float length_ = 0.0f;
    glm::vec2 unitSize_{0.0f};
    std::vector<glm::vec2> points_;
    engine::Ref<render::SpriteRenderer> threadBall_;
    engine::Ref<render::MeshRenderer> arrow_;
    std::vector<glm::vec3> headsScales_;

    BOOST_DESCRIBE_CLASS(SewingNeedle1, (), (camera, startPoint, endPoint, models, rotateModelSpeed, canDrag), (), ())
};

}  // namespace Sewing
