/*
 * Keeps a stack of level snapshots and plays the newest one back. Records are tied to the
 * manager's stitches and cloth parts by list position alone, so both lists must keep their order
 * between MakeStep and ApplyLastStep. A restore first removes the newest stitch, then resets the
 * finished ropes, reopens the last recorded stitch, and finally puts back the cloth and its
 * joints. UndoStep wraps this with the quota, the recalculations and the change event, while the
 * developer key goes straight to ApplyLastStep.
 */
#include "game/Sewing/Play/SewingStepManager.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/ISewingNeedle.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Undo/UndoManager_3UndoPerLevel.h"
#include "game/Sewing/Undo/UndoManager_FSeach3Undo.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/physics/TargetJoint2D.h"

#include <algorithm>
#include <cmath>

namespace Sewing {

namespace {

ThreadRope* RopeOf(SewingLinePainter* line) {
    SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    return spine ? &spine->rope() : nullptr;
}

// The part's target joints in component order, leaving out those already being destroyed
// (an undo in the same frame removes joints only at the frame's end).
std::vector<physics::TargetJoint2D*> LiveJoints(const SewingCloth& cloth) {
    std::vector<physics::TargetJoint2D*> joints = cloth.gameObject().GetComponents<physics::TargetJoint2D>();
    std::erase_if(joints, [](const physics::TargetJoint2D* j) { return j->IsDestroying(); });
    return joints;
}

// The needle interface gives no access to a transform, so the cast reaches the component behind
// it; a null needle gives null.
engine::Component* AsComponent(ISewingNeedle* needle) { return dynamic_cast<engine::Component*>(needle); }

}  // namespace

int SewingStepManager::KeptPoints(int recorded, float dropValue) {
    if (recorded <= 0) return 0;
    // NaN would pass through clamp, and converting it to int is undefined, so it counts as 0.
    const float share = std::isnan(dropValue) ? 0.0f : std::clamp(dropValue, 0.0f, 1.0f);
    int kept = static_cast<int>(static_cast<float>(recorded) * share);
    // With a dropValue of 0.85, 10 points give 8.5 and keep 8, while 3 give 2.55 and keep 2. A
    // single recorded point keeps 1, because the final min stops the caller from copying past the
    // end of the record.
    if (kept < 3) kept = 2;
    return std::min(kept, recorded);
}

void SewingStepManager::Awake() { instance_ = engine::Ref<SewingStepManager>(this); }

void SewingStepManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so a successor that has already run
    // Awake stays registered.
    if (instance_.get() == this) instance_.reset();
}

void SewingStepManager::Start() {
    const Brodix::GameConfig& config = Brodix::GameConfig::Current();
    Brodix::UndoManager* policy = nullptr;
    switch (config.undoType) {
        case UndoType::UNDO_FSeach3Undo:
            policy = &gameObject().AddComponent<Brodix::UndoManager_FSeach3Undo>();
            break;
        case UndoType::UNDO_3UndoPerLevel:
            policy = &gameObject().AddComponent<Brodix::UndoManager_3UndoPerLevel>();
            break;
        default:
            // No quota: undo is free on this level.
            engine::Log::Info("undo type {0} has no quota policy: undo is free",
                              static_cast<int>(config.undoType));
            break;
    }
    if (!policy) return;
    policy_ = engine::Ref<Brodix::UndoManager>(policy);
    // Init comes before the handlers are added, so the policy is set up before any step count
    // reaches it. With no policy the method has already returned and no handler exists.
    policy->Init();
    engine::Ref<SewingStepManager> self(this);
    _stepsCountChanged.Add([self] {
        SewingStepManager* me = self.get();
        if (Brodix::UndoManager* p = me ? me->policy_.get() : nullptr) p->SetSteps(me->StepsCount());
    });
    _stepsCountChanged.Add([self] {
        SewingStepManager* me = self.get();
        if (Brodix::UndoManager* p = me ? me->policy_.get() : nullptr) p->UpdateUndoView();
    });
}

void SewingStepManager::Update() {
    if (engine::Shortcuts::Pressed(SDLK_r)) ApplyLastStep();
}

void SewingStepManager::MakeStep() {
    SewingManager* manager = SewingManager::instance();
    if (!manager) return;
    SewingStep step;
    if (engine::Component* needle = AsComponent(manager->sewingNeedle())) {
        step.needle.rotation = needle->transform().rotation();
    }
    step.lines.reserve(manager->lines.size());
    for (const auto& ref : manager->lines) {
        SewingStepLine line;
        // A stitch without a rope is still recorded, with no points, so that the positions of the
        // later stitches stay right. The cloth loop below does the same for a missing part.
        if (ThreadRope* rope = RopeOf(ref.get())) line.spinePoints = rope->Points();
        step.lines.push_back(std::move(line));
    }
    step.clothes.reserve(manager->clothes.size());
    for (const auto& ref : manager->clothes) {
        SewingStepCloth cloth;
        if (const SewingCloth* part = ref.get()) {
            cloth.position = part->transform().position();
            cloth.rotation = part->transform().rotation();
            // Recording and restoring both go through LiveJoints, which is what lets joint j of
            // the record be matched with joint j of the part.
            for (const physics::TargetJoint2D* joint : LiveJoints(*part)) {
                cloth.joints.push_back({joint->anchor(), joint->target(), joint->enabled()});
            }
        }
        step.clothes.push_back(std::move(cloth));
    }
    steps.push_back(std::move(step));
    // Raised after the push, so handlers that read StepsCount see the new snapshot included.
    _stepsCountChanged.Invoke();
}

void SewingStepManager::ApplyLastStep() {
    if (steps.empty()) return;
    SewingManager* manager = SewingManager::instance();
    if (!manager) {
        engine::Log::Error("an undo without a sewing manager: the snapshot is dropped");
        steps.pop_back();
        return;
    }
    // The snapshot is taken off the stack before anything is restored, so StepsCount is already
    // lower during the rest of the undo.
    const SewingStep step = std::move(steps.back());
    steps.pop_back();

    // The capture started the newest stitch; the one before it ended at the captured hole.
    manager->RemoveLastLine();
    const std::size_t recordedLines = step.lines.size();
    // Leaves out the last recorded stitch, which is reopened with fewer points further down. With
    // 3 stitches recorded, the capture made a fourth; once that is removed, this loop resets
    // stitches 0 and 1, and stitch 2 is the one to reopen.
    for (std::size_t i = 0; i + 1 < recordedLines && i < manager->lines.size(); ++i) {
        if (ThreadRope* rope = RopeOf(manager->lines[i].get())) rope->SetPoints(step.lines[i].spinePoints);
    }

    SewingLinePainter* reopened = manager->ActiveLine();
    // A mismatch is only logged. The restore goes on with what can be paired, which is why the
    // loops check both the recorded and the current size.
    if (recordedLines == 0 || !reopened || manager->lines.size() != recordedLines) {
        engine::Log::Error("an undo snapshot does not match the level's stitches ({0} recorded, {1} now)",
                           recordedLines, manager->lines.size());
    }
    if (reopened && recordedLines > 0) {
        const std::vector<glm::vec3>& recorded = step.lines.back().spinePoints;
        const int kept = KeptPoints(static_cast<int>(recorded.size()), pointsDropValue);
        const std::vector<glm::vec3> points(recorded.begin(), recorded.begin() + kept);
        // Remembered now because endHole is cleared below, before the hole is freed.
        SewingHole* endedAt = reopened->endHole.get();
        reopened->UndoStopDraw();
        reopened->UndoFinishDraw();
        if (ThreadRope* rope = RopeOf(reopened)) rope->SetPoints(points);

        // The needle goes to the new tip of the shortened rope, with both of its points there. In
        // SewingNeedle1, SetPoints also re-bases the drag, so a finger that is still down carries
        // on without a jump. An empty record leaves the needle where it is, as there is no last
        // point to read.
        if (ISewingNeedle* needle = manager->sewingNeedle(); needle && !points.empty()) {
            const glm::vec3 last = points.back();
            if (engine::Component* object = AsComponent(needle)) {
                object->transform().SetPosition(last);
                object->transform().SetRotation(step.needle.rotation);
            }
            needle->SetPoints({glm::vec2(last), glm::vec2(last)});
        }
        // The stitch is open again: it ends nowhere (the painter keeps the hole otherwise).
        reopened->endHole = {};
        if (endedAt) {
            endedAt->UndoTake();
        } else {
            engine::Log::Error("the reopened stitch has no end hole to free");
        }
        if (SewingHole* start = reopened->startHole.get()) manager->ShowHeighbourHoles(*start);
    }

    for (std::size_t c = 0; c < step.clothes.size() && c < manager->clothes.size(); ++c) {
        SewingCloth* part = manager->clothes[c].get();
        if (!part) continue;
        const SewingStepCloth& record = step.clothes[c];
        part->transform().SetPosition(record.position);
        part->transform().SetRotation(record.rotation);
        // Joints are paired by position, so those past the recorded count are taken as added since
        // the snapshot. With 2 recorded and 3 present, 0 and 1 get their values back and joint 2
        // is removed. If fewer are present than recorded, the surplus records are ignored.
        const std::vector<physics::TargetJoint2D*> joints = LiveJoints(*part);
        for (std::size_t j = 0; j < joints.size(); ++j) {
            physics::TargetJoint2D* joint = joints[j];
            if (j < record.joints.size()) {
                joint->SetAutoConfigureTarget(false);
                joint->SetAnchor(record.joints[j].anchor);
                joint->SetTarget(record.joints[j].target);
                joint->SetEnabled(record.joints[j].enabled);
            } else {
                // Off at once, so it pulls no more in the frame it still exists.
                joint->SetEnabled(false);
                engine::Destroy(joint);
            }
        }
    }
    // A capture that took the last hole may have scheduled automatic tightening; the hole it
    // took is free again.
    manager->CancelAutotighting();
}

// The recalculations must follow ApplyLastStep, since they work on the restored level.
// TryAutotighting comes after it too, because the restore ends by cancelling a pending tightening
// and would otherwise drop the new one.
void SewingStepManager::UndoStep() {
    if (Brodix::UndoManager* policy = policy_.get()) policy->UndoStep();
    ApplyLastStep();
    if (SewingManager* manager = SewingManager::instance()) {
        manager->RecalcAllHolesProperlyConnect();
        manager->RecalcLevelCompletePercent();
        manager->TryAutotighting();
    }
    // ApplyLastStep does not raise this itself. Raised here, it gives handlers the reduced count:
    // 3 snapshots before the undo are reported as 2.
    _stepsCountChanged.Invoke();
    // With the last snapshot gone there is no recorded step left, and restart is switched off.
    if (steps.empty()) InLevelButtons::restartInteractable.Run(false);
    if (SewingManager* manager = SewingManager::instance()) manager->TryRestartSpark();
}

}  // namespace Sewing
