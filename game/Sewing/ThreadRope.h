#pragma once
// The thread of one stitch as a rope: an ordered chain of points from the start hole (first
// point) to the tip (last point), spaced one rope segment apart. The rope follows a target by
// walking its chain from the tip back to the start and, when the tail is tied, from the start
// forward again, so it never gets longer than the thread paid out of the start hole. Thread is
// paid out by inserting points at the start, up to the rope's maximum length; a pen held beyond
// that reach is reported as a pull. Tightening shortens a closed rope from its end-hole side.
//
// Plain model without scene dependencies: the stitch's line object owns one and keeps the pen
// and the hole positions current before it calls in (holes move with their cloth parts).
// Points are preallocated for the whole rope by Init, so a solve never allocates.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Sewing {

class ThreadRope {
public:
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
    void SewingCorrect(std::optional<glm::vec3> newPos, std::optional<glm::vec3> startPos, bool isSecondStep);
    void SewingCorrectBack(const glm::vec2& pos);
    void CheckForAddPoint();
    // Shortens the rope from its end-hole side by up to decValue.
    void DecLength(float decValue);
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

private:
    void RaiseIncreased(float amount);
    void RaiseDecreased(float cut, float rest);
    void RaiseFullTight();
    void BecomeTight();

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
