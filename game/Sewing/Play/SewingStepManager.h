#pragma once
// The level's undo store. Just before a hole is captured the sewing manager asks it for a
// snapshot (MakeStep) of everything the capture and the physics after it will change: every
// stitch's rope points, every cloth part's world pose with its target joints (anchor, target
// and whether the joint is enabled) and the drag controller's rotation. Undo pops the newest
// snapshot: the stitch the capture started is destroyed, the stitch that ended at the hole is
// reopened (its rope a little shorter, so its tip lies short of the hole), the hole is freed,
// joints added since are destroyed and the others get their recorded values back, and a pending
// automatic-tightening call is cancelled.
//
// How many undos the player may use is the quota policy's business (UndoManager): before its
// first frame the step manager installs the policy that GameConfig.undoType names on its own
// object, or none for any other value, in which case undo is free.
//
// Snapshots live and die with the level object; they are not saved. The first hole of a level
// (taken at spawn) has no snapshot and cannot be undone.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Brodix {
class UndoManager;
}

namespace Sewing {

class SewingStepManager : public engine::Component {
public:
    struct SewingStepNeedle {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the drag controller's world rotation
    };
    struct SewingStepLine {
        std::vector<glm::vec3> spinePoints;  // a copy of the stitch's rope points
    };
    struct SewingStepClothJoint {
        glm::vec2 anchor{0.0f};
        glm::vec2 target{0.0f};
        bool enabled = true;  // the priority rule switches an earlier stitch's joint off
    };
    struct SewingStepCloth {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::vector<SewingStepClothJoint> joints;  // the part's target joints in component order
    };
    struct SewingStep {
        SewingStepNeedle needle;
        std::vector<SewingStepLine> lines;     // the manager's lines order; the last was being drawn
        std::vector<SewingStepCloth> clothes;  // the manager's clothes order
    };

    static SewingStepManager* instance() { return instance_.get(); }

    // Share of the reopened stitch's rope points that undo keeps (0 to 1).
    float pointsDropValue = 0.85f;
    std::vector<SewingStep> steps;  // oldest first
    engine::Event<> _stepsCountChanged;  // a snapshot was added or undone

    int StepsCount() const { return static_cast<int>(steps.size()); }

    // Records a snapshot (the sewing manager calls it just before a capture changes anything).
    void MakeStep();
    // The undo the player asked for: the quota policy counts it (when one is installed), the
    // newest snapshot is restored, the level's link and completion state are recomputed.
    void UndoStep();
    // Restores and drops the newest snapshot; nothing when there is none.
    void ApplyLastStep();

    // The number of points a reopened stitch keeps of `recorded` points: recorded x
    // pointsDropValue truncated, at least 2 (never more than recorded).
    static int KeptPoints(int recorded, float dropValue);

protected:
    void Awake() override;
    // Installs the quota policy of GameConfig.undoType.
    void Start() override;
    // Developer key R: ApplyLastStep only (no quota, no recalculation, no event).
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SewingStepManager> instance_;
    engine::Ref<Brodix::UndoManager> policy_;

    BOOST_DESCRIBE_CLASS(SewingStepManager, (), (pointsDropValue), (), ())
};

}  // namespace Sewing
