#pragma once
// The level tutorial and the finger arrow. In a lesson (the manager's useTutorial) the holes of
// tutorialHolesOrder appear one per capture: the first is shown at once, the others are hidden
// (so they cannot be captured) until the capture before them; an arrow glides again and again
// from the thread tip to the newest shown hole (fade in, glide, wait, fade out). The lesson is
// complete at the first capture after the last hole was shown. In the touch mode
// (moveFromTouch) the arrow shows only after the finger is lifted, and after the last hole a
// tightening phase points it at tightPoint before the lesson completes.
// Every level also uses the arrow as the manager's finger: ForcedSetHole + BeginShowArrow point
// it at one hole, in any state.
//
// Ownership: the arrow loop is this component's tween and ends with it (Hide, Close or its
// destruction); nothing it starts outlives the level.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/tween/Ease.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace render {
class Camera;
class LineRenderer;
class SpriteRenderer;
}  // namespace render
namespace tween {
class Sequence;
}

namespace Sewing {

class SewingHole;

class SewingTutorial : public engine::Component {
public:
    // --- Level template ---------------------------------------------------------------------
    engine::Ref<render::Camera> camera;  // the manager's camera when not set
    std::vector<engine::Ref<SewingHole>> tutorialHolesOrder;
    float textureOffset = 1.0f;  // texture repeats per unit of the path line
    float zOffset = -1.0f;       // z of the arrow's path
    engine::Ref<engine::SceneObject> arrow;
    float arrowMoveDuration = 1.0f;
    float arrowMoveDelay = 1.0f;
    tween::Ease arrowMoveEase = tween::Ease::Linear;
    float arrowAppearDuration = 0.3f;
    bool pulseHoles = false;
    bool moveFromTouch = false;
    engine::Ref<engine::Transform> tightPoint;

    // --- State ------------------------------------------------------------------------------
    bool visible = false;
    std::array<glm::vec3, 2> points{glm::vec3(0.0f), glm::vec3(0.0f)};  // the arrow's path
    std::shared_ptr<tween::Sequence> arrowSequence;
    bool useForcedHole = false;
    engine::Ref<SewingHole> forcedHole;
    glm::vec2 lastTouchPoint{0.0f};
    bool isComplete = false;
    bool isTighting = false;
    bool canBeShown = false;

    render::LineRenderer* lineRenderer() const { return lineRenderer_.get(); }
    render::SpriteRenderer* arrowSprite() const { return arrowSprite_.get(); }

    void ShowTutorial();
    void ShowNextHole();
    void ForcedSetHole(SewingHole& hole);
    void DisableForcedHole() { useForcedHole = false; }
    void BeginShowArrow();
    void Hide();
    void Close();
    // A routine for level content: every hole of the order after the first pulses once, 0.2 s
    // apart.
    engine::Routine ShowTips();
    static bool PointIsOverUI();

    // The newest shown hole of the order; null when none is shown.
    SewingHole* NewestShownHole() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CalcPoints();
    void PrepareArrow();
    void KillLoop();
    render::Camera* Camera() const;
    // The world point of the pointer on the cloth plane.
    glm::vec2 PointerWorldPoint() const;

    engine::Ref<render::LineRenderer> lineRenderer_;
    engine::Ref<render::SpriteRenderer> arrowSprite_;

    BOOST_DESCRIBE_CLASS(SewingTutorial, (),
                         (camera, tutorialHolesOrder, textureOffset, zOffset, arrow, arrowMoveDuration, arrowMoveDelay,
                          arrowMoveEase, arrowAppearDuration, pulseHoles, moveFromTouch, tightPoint),
                         (), ())
};

}  // namespace Sewing
