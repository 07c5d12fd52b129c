#pragma once
// The thread of one stitch as a rope: an ordered chain of points from the start hole (first
// point) to the tip (last point), spaced one rope segment apart. The rope follows a target by
// walking its chain from the tip back to the start and, when the tail is tied, from the start
// forward again, so it never gets longer than the thread paid out of the start hole. Thread is
// paid out by inserting points at the start, up to the rope's maximum length; a pen held beyond
// that reach is reported as a pull. Tightening shortens a closed rope from its end-hole side.
//
// Plain model without scene dependencies: the stitch's spine owns one by pointer and keeps the
// pen and the hole positions current before it calls in (holes move with their cloth parts).
// Points are preallocated for the whole rope by Init, so a solve never allocates.
//
// Variants of the rope derive from it and change only these steps: the tip walk
// (SewingCorrect), the start walk (SewingCorrectBack), whether an open tied rope walks from the
// tip a second time (UsesSecondTipWalk), the shortening and where its rest goes (DecLength),
// where a closed rope aims (ClosedTarget), what a solve leaves as the rope's shortest length
// (AfterSolve), and, per point, where a point that a walk has just placed from its neighbour goes
// (OnPointPlaced, called only for a rope built WithPointHook, so the regular rope pays nothing
// for it).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Sewing {

class ThreadRope {
public:
    ThreadRope() = default;
    ThreadRope(const ThreadRope&) = default;
    ThreadRope& operator=(const ThreadRope&) = default;
    ThreadRope(ThreadRope&&) = default;
    ThreadRope& operator=(ThreadRope&&) = default;
    virtual ~ThreadRope() = default;

    // --- Values of the stitch template -------------------------------------------------------
    float maxLength = 20.0f;          // thread length of the stitch
    bool isEndless = false;           // no length limit (never for the thread)
    bool useMultipleRecalc = false;   // solve a long tip move in sub-steps
    float multipleRecalcValue = 1.0f; // length of one sub-step
    float sewingSegmentLength = 0.2f; // rope segment length
    float sewingDec = 0.1f;           // shortening per second of the developer shortcut
    bool fixLastPoint = false;        // the tail is tied at the start hole
    bool fixMaxLength = false;        // never shorter than the straight distance between the holes
    bool manualRecalc = false;        // the open rope is solved by the drag controller
    float tightPower = 10.0f;         // how far beyond the end hole a tight rope aims

    // --- State that the stitch and the sewing manager read and set ---------------------------
    bool lastClosed = false;       // all points exist; the first point is walked like the others
    bool isTighten = false;        // the closed stitch is fully tight
    bool withoutStartHole = false; // the first thread of a level: a loose tail (tight once pulled out)

    // --- Where the rope is anchored; the owner keeps these current ---------------------------
    glm::vec3 pen{0.0f};                 // world position of the line object
    std::optional<glm::vec3> startHole;  // position (z 0) of the start hole, set by Init
    std::optional<glm::vec3> endHole;    // position (z 0) of the end hole while closed

    // --- Events; handlers that throw are logged and skipped ----------------------------------
    std::function<void(ThreadRope&, float amount)> onIncreased;
    std::function<void(ThreadRope&, float cut, float rest)> onDecreased;
    std::function<void(ThreadRope&)> onFullTight;

    // Starts the rope at the start hole: two points at the pen, which the painter has just put
    // on that hole. Sizes the chain for maxLength.
    void Init(const glm::vec3& startHolePosition);
    // The hole the stitch ends at, or none when undo reopens it. A rope with an end hole is
    // closed.
    void SetEndPoint(std::optional<glm::vec3> endHolePosition);
    void UpdatePointsMaxLength();
    // The stitch is closed at its end hole / reopened by undo.
    void Dispose();
    void UndoDispose();
    // Takes these points (undo); the thread length is measured from them.
    void SetPoints(const std::vector<glm::vec3>& newPoints);

    // Per-frame step of the rope's owner: solves itself unless the drag controller does it.
    void Update();
    // One solve towards the pen (open) or the end hole (closed).
    void RecalcPoints();
    // The walk from the tip: the tip goes to newPos (when given) and every point follows its
    // outer neighbour; a tied rope then walks from startPos (see UsesSecondTipWalk).
    virtual void SewingCorrect(std::optional<glm::vec3> newPos, std::optional<glm::vec3> startPos, bool isSecondStep);
    // The walk from the start: the first point goes to pos and every point follows its inner
    // neighbour, so the tip is pulled back within reach of the start.
    virtual void SewingCorrectBack(const glm::vec2& pos);
    void CheckForAddPoint();
    // Shortens the rope from its end-hole side by up to decValue; what it does not take is
    // handed on through onDecreased.
    virtual void DecLength(float decValue);
    bool GetIsPulling();
    bool IsPulling() { return GetIsPulling(); }

    float LineLength();
    glm::vec3 StartPoint() const;
    glm::vec3 LastPoint() const;
    static glm::vec2 Rotate(const glm::vec2& v, float delta);

    bool IsClosed() const { return endHole.has_value(); }
    bool IsMaxLength() const;
    float CurrentLength() const { return currentLength_; }
    void SetCurrentLength(float length) { currentLength_ = length; }
    const std::vector<glm::vec3>& Points() const { return points_; }
    int SegmentCount() const { return segmentCount_; }
    float movingOffset() const { return movingOffsetMain_ + movingOffsetRemainder_; }
    float MovingOffsetMain() const { return movingOffsetMain_; }
    float MvingOffsetRemainder() const { return movingOffsetRemainder_; }
    float PointsMaxLength() const { return pointsMaxLength_; }
    float MaxLength() const { return maxLength; }
    float ActualLength() const { return actualLength_; }
    float PullingForce() const { return pullingForce_; }
    const glm::vec3& PullingDirection() const { return pullingDirection_; }

protected:
    // Marks a rope whose walks call OnPointPlaced after every point they place.
    struct WithPointHook {};
    explicit ThreadRope(WithPointHook) : pointHook_(true) {}

    // An open tied rope walks from its start and then from the tip again, so the tip ends on
    // the pen; a rope answering false ends its solve with the start walk.
    virtual bool UsesSecondTipWalk() const { return true; }
    // Where a point that a walk has just placed goes, given the neighbour it was placed from.
    // Called only for a rope built WithPointHook; the regular rope keeps the point.
    virtual glm::vec3 OnPointPlaced(const glm::vec3& neighbour, const glm::vec3& placed) {
        (void)neighbour;
        return placed;
    }
    // Where a closed rope's tip is drawn to: its end hole, or tightPower beyond it once tight.
    virtual glm::vec3 ClosedTarget() const;
    // Run at the end of every solve: the regular rope measures its shortest length between its
    // holes (UpdatePointsMaxLength).
    virtual void AfterSolve() { UpdatePointsMaxLength(); }
    void SetPointsMaxLength(float length) { pointsMaxLength_ = length; }

    void RaiseIncreased(float amount);
    void RaiseDecreased(float cut, float rest);
    void RaiseFullTight();
    // The last point snaps onto the end hole and the stitch is fully tight (closed ropes only).
    void BecomeTight();
    std::vector<glm::vec3>& MutablePoints() { return points_; }

private:
    bool pointHook_ = false;

    std::vector<glm::vec3> points_;
    float currentLength_ = 0.0f;
    int segmentCount_ = 0;
    float movingOffsetMain_ = 0.0f;
    float movingOffsetRemainder_ = 0.0f;
    float pointsMaxLength_ = 0.0f;
    float actualLength_ = 0.0f;
    float pullingForce_ = 0.0f;
    glm::vec3 pullingDirection_{0.0f};
};

}  // namespace Sewing
