#pragma once
// The level's sewing manager: it owns the level's sewing state (holes and cloth parts, which
// register with it at their creation, and the stitches, the newest being the one the player
// draws), spawns the first thread, captures holes as the thread tip reaches them, starts a new
// stitch at every captured hole, keeps the completion percentages, drives automatic
// tightening, and decides when the level ends: every hole at its destination for long enough
// (a perfect finish), or the thread pulled as far as it goes with nothing left to sew (an
// imperfect finish). The rest of the game reaches the live level through instance().
//
// Timers run on game time; the short waits of the end of the level ignore the time scale.
#include "game/Sewing/Shapes/Bounds.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"
#include "platform/render/Color.h"
#include "platform/tween/Ease.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace render {
class Camera;
}
namespace tween {
class Tween;
}

namespace Sewing {

class ISewingNeedle;
class SewingCloth;
class SewingHole;
class SewingLinePainter;
class SewingNeedle;
class SewingNeedle1;
class SewingStepManager;
class SewingToy;
class SewingTutorial;
class ThreadRope;

class SewingManager : public engine::Component {
public:
    static SewingManager* instance() { return instance_.get(); }

    // --- Level content --------------------------------------------------------------------
    engine::Ref<render::Camera> camera;
    engine::Ref<SewingToy> toy;
    // The stitch template, built once per stitch (the level's own when none is set here).
    engine::TemplateAsset sewingLineTemplate;
    std::vector<engine::Ref<SewingHole>> holes;  // registration order; the first is the start
    bool swichLineIsFront = true;
    render::Color lineHeadColor = render::Color::White();
    float rotationDelay = 1.0f;
    float rotationAngle = -30.0f;
    tween::Ease rotationEase = tween::Ease::InOutCubic;
    bool moveToCenter = true;
    float moveToCenterDelay = 0.5f;
    engine::Ref<engine::Transform> centerPoint;
    float checkHoleProperlyDelay = 1.0f;
    float winDelay = 0.0f;
    bool hideOnlyLastLine = false;
    bool reparentToToy = false;
    bool goToOriginOnWin = true;
    engine::Ref<SewingNeedle1> sewingNeedle1Instance;
    engine::Ref<SewingNeedle> sewingNeedleInstance;  // the visible 3D needle, when the level has one
    bool forcePriorityTighting = false;
    float helpMagnetDistance = 0.55f;
    bool useTutorial = false;              // this level runs the lesson
    engine::Ref<SewingTutorial> tutorial;  // the lesson; also the finger arrow of every level
    engine::Ref<SewingStepManager> stepManager;  // the undo store (the live one when not set)

    // --- State ----------------------------------------------------------------------------
    std::vector<engine::Ref<SewingLinePainter>> lines;  // creation order; the last is active
    bool lineIsFront = true;
    bool isWinStarted = false;
    float winStartTime = 0.0f;
    bool isFinished = false;
    Bounds toyBounds;
    std::vector<engine::Ref<SewingHole>> pulseHoles;
    float dirtyWinTime = 0.0f;
    bool dirtyWinStarted = false;
    std::vector<engine::Ref<SewingCloth>> clothes;
    float LevelCompletePercent = 0.0f;
    float HolesTakenPercent = 0.0f;
    bool needleVisile = false;
    bool useHelpMagnetDistance = false;
    bool useAutoTighting = false;
    bool PreventTighting = false;

    // Whether the level in play is the last designed location (the lesson never runs there);
    // set by the game's levels controller. Unset: never the last.
    static inline std::function<bool()> isLastDesignedLocation;
    // The game's finger-swipe overlay: shown or hidden, at once or with a fade. A drag hides it
    // at once; its end brings it back with a fade where ShowSimpleTutorial says so; the end of
    // the level hides it. Unset: nothing shows.
    static inline std::function<void(bool show, bool instant)> showSimpleTutorial;

    engine::Event<> WinSequenceStarted;
    engine::Event<> LineTighted;

    // --- Queries --------------------------------------------------------------------------
    ISewingNeedle* sewingNeedle() const;
    SewingLinePainter* ActiveLine() const;
    // The rope of the active line; null before the first thread.
    ThreadRope* ActiveRope() const;
    float magnetDistance() const;
    virtual bool isTighting() const;
    bool spawned() const { return spawned_; }
    bool IsAllHolesIsProperlyConnect() const { return allHolesProperlyConnect_; }
    // A bonus level while GameConfig.showSimpleTutorialOnBonusLevels is on: the swipe overlay
    // comes back after each drag.
    bool ShowSimpleTutorial() const;
    // The restart button may sparkle: the level is neither an ordered-holes nor a dot-to-dot one.
    bool ShowRestartSpark() const;
    // The active drag controller's thread point while it drives the open stitch.
    virtual std::optional<glm::vec3> GetThreadPoint() const;

    // --- Hooks of the level modes ---------------------------------------------------------
    // Whether the capture test looks at this untaken hole at all; a hole it skips is neither
    // captured nor lets go of the active thread. Every hole by default.
    virtual bool ConsidersHole(const SewingHole& hole) const;
    // With the thread head, the active thread lets go of the hole it was last connected to
    // once its tip is farther from it than this; GameConfig.holeMagnetDistance by default.
    virtual float ReleaseDistance() const;
    // True for a mode that captures the holes of the hint order one after another and no
    // other (the level linter then lets other holes lie near a hop's target).
    virtual bool CapturesInOrderOnly() const { return false; }

    // --- Operations -----------------------------------------------------------------------
    // Picks the drag controller from the game config's needleVisible (the thread head when the
    // level has no needle) and activates its object, deactivating the other's. Run at creation
    // and again by whoever wires the controllers in later.
    void ChooseDragController();
    virtual void RegisterCloth(SewingCloth& cloth);
    virtual void RegisterHole(SewingHole& hole);
    virtual void SpawnFirstLine();
    virtual void CheckLineInHole();
    virtual SewingLinePainter* CreateLine(SewingHole& startHole, bool isFirst);
    virtual void LineInHole(SewingHole& hole);
    void RemoveLastLine();
    void RecalcAllHolesProperlyConnect();
    void RecalcLevelCompletePercent();
    virtual void TryAutotighting();
    void AutotightingAction();
    // Drops a pending automatic-tightening call (undo freed a hole).
    void CancelAutotighting();
    // The restart button's sparkle: on only when every hole is taken and some link is wrong.
    void TryRestartSpark();
    void ShowHeighbourHoles(SewingHole& hole);
    void BlockNeedle();
    void UnblockNeedle();
    // A stitch tightened: reported while every hole is properly linked.
    void LineTighting();
    bool AllHolesIsProperlyConnect() const;

    // End of the level.
    bool CheckForWin();
    void CheckForDirtyWin();
    void DoEndLevel(bool levelCompletedProperly);
    void StopDrag();
    virtual void SkipLevel();
    void SkipLevelDirty();
    virtual void WinAction() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // A variant that creates its first thread later than SpawnFirstLine says so here.
    void SetSpawned(bool spawned) { spawned_ = spawned; }
    // Drops the swipe overlay's drag handlers from both drag controllers.
    void UnsubscribeSwipeTutorial();
    // One thread made from `stitch` (the level's stitch template when unset) under the manager,
    // started on startHole and drawing; not yet listed in `lines`. Null (logged) when there is
    // no template or it holds no stitch painter with its rope.
    SewingLinePainter* SpawnLine(engine::TemplateAsset stitch, SewingHole& startHole, bool isFirst);

private:
    void SubscribeSwipeTutorial();
    void OnBeginDrag();
    void OnEndDrag();
    void Finish();
    void StartSwing();
    void CancelFingerArrow();

    static inline engine::Ref<SewingManager> instance_;

    bool spawned_ = false;
    bool allHolesProperlyConnect_ = false;
    engine::EventHandle beginDragHandle_;
    engine::EventHandle endDragHandle_;
    std::shared_ptr<tween::Tween> fingerHighlightTween_;
    std::shared_ptr<tween::Tween> autotightingTween_;

    BOOST_DESCRIBE_CLASS(SewingManager, (),
                         (camera, toy, sewingLineTemplate, swichLineIsFront, lineHeadColor, rotationDelay,
                          rotationAngle, rotationEase, moveToCenter, moveToCenterDelay, centerPoint,
                          checkHoleProperlyDelay, winDelay, hideOnlyLastLine, reparentToToy, goToOriginOnWin,
                          sewingNeedle1Instance, sewingNeedleInstance, forcePriorityTighting, helpMagnetDistance, useTutorial, tutorial),
                         (), ())
};

}  // namespace Sewing
