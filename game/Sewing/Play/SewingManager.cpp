/*
 * Runs the sewing of a level from the first stitch to its result. Start opens a stitch at the
 * first registered hole, so holes must be registered before it. Update then looks for a free hole
 * near the thread's tip, and LineInHole closes the active stitch there and opens the next. `lines`
 * keeps the stitches in sewing order, the last live one being active. Captures refresh the cached
 * order flag and percentages, which the dirty-win check and the restart spark read. DoEndLevel
 * runs once, stops the play and starts the tweens that lead to GameManager::DoLoseOrWin.
 */
#include "game/Sewing/Play/SewingManager.h"

#include "game/App/Effects/EffectsManager.h"
#include "game/App/Sound/BrodixSoundManager.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingNeedle.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingStepManager.h"
#include "game/Sewing/Host/IGameManagerHost.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Play/SewingToy.h"
#include "game/Sewing/Play/SewingTutorial.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/engine/Time/Time.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/Services/Vibration.h"

#include <glm/geometric.hpp>

namespace Sewing {

namespace {
// Thread power of automatic tightening in a level without a hint helper (the helper's default).
constexpr float kAutoTightPower = 1.5f;

const Brodix::GameConfig* Config() { return Brodix::GameConfig::instance(); }

// Squared distance in the xy plane: callers compare it with a squared radius, and a difference in
// z does not count.
float Dist2(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 d = glm::vec2(a) - glm::vec2(b);
    return glm::dot(d, d);
}

// Accepts null and passes it on, so callers need a single check on the result for a missing line
// or a missing rope.
ThreadRope* RopeOf(SewingLinePainter* line) {
    SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    return spine ? &spine->rope() : nullptr;
}

template <class T>
void DestroyAll(engine::SceneObject& root) {
    for (T* c : root.GetComponentsInChildren<T>()) engine::Destroy(c);
}
}  // namespace

// --- Queries --------------------------------------------------------------------------------

ISewingNeedle* SewingManager::sewingNeedle() const {
    // The visible needle is used only while it is both chosen and alive; otherwise the thread head
    // answers. The result can be null when neither exists.
    if (needleVisile) {
        if (SewingNeedle* needle = sewingNeedleInstance.get()) return needle;
    }
    return sewingNeedle1Instance.get();
}

SewingLinePainter* SewingManager::ActiveLine() const {
    // Searches from the newest end and steps over entries whose stitch is gone, so the result is
    // the latest stitch that still exists.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (SewingLinePainter* line = it->get()) return line;
    }
    return nullptr;
}

ThreadRope* SewingManager::ActiveRope() const { return RopeOf(ActiveLine()); }

float SewingManager::magnetDistance() const {
    // The helper's distance replaces the configured one completely while it is switched on; 1.0
    // applies only when there is no config.
    if (useHelpMagnetDistance) return helpMagnetDistance;
    const Brodix::GameConfig* config = Config();
    return config ? config->holeMagnetDistance : 1.0f;
}

bool SewingManager::isTighting() const {
    // The order matters: automatic tightening and the hint helper count even while PreventTighting
    // is set. That flag blocks only the last case, the pull on the active rope.
    if (useAutoTighting) return true;
    if (const Brodix::SewingHelp* help = Brodix::SewingHelp::instance(); help && help->Tighting()) return true;
    if (PreventTighting) return false;
    ThreadRope* rope = RopeOf(ActiveLine());
    return rope && rope->GetIsPulling();
}

std::optional<glm::vec3> SewingManager::GetThreadPoint() const {
    const ISewingNeedle* needle = sewingNeedle();
    if (!needle) return std::nullopt;
    const glm::vec2 p = needle->GetThreadPoint();
    return glm::vec3(p, 0.0f);
}

bool SewingManager::ConsidersHole(const SewingHole&) const { return true; }

float SewingManager::ReleaseDistance() const {
    // Leaves out the helper's override that magnetDistance applies, so capture and release can use
    // different radii while the helper is active.
    const Brodix::GameConfig* config = Config();
    return config ? config->holeMagnetDistance : 1.0f;
}

bool SewingManager::AllHolesIsProperlyConnect() const {
    // Checks order along the thread only, not distance. A destination directly before or directly
    // after the hole counts, and holes that have none or cannot be tightened are skipped, so a
    // level with no such pairs passes.
    for (const auto& ref : holes) {
        const SewingHole* hole = ref.get();
        if (!hole || !hole->canBeTighten || !hole->destinationHole) continue;
        const SewingHole* destination = hole->destinationHole.get();
        if (hole->prevHole() != destination && hole->nextHole() != destination) return false;
    }
    return true;
}

// --- Life cycle -----------------------------------------------------------------------------

void SewingManager::Awake() {
    // Set this early so other components can find the manager before its Start. Start sets it
    // again, so among several managers the last one started is the one found.
    instance_ = engine::Ref<SewingManager>(this);
    const Brodix::GameConfig* config = Config();
    (void)config;
    // Must run before Start, which subscribes to the drag events of the controller chosen here and
    // places it at the first hole.
    ChooseDragController();
}

void SewingManager::ChooseDragController() {
    const Brodix::GameConfig* config = Config();
    const bool wanted = config && config->needleVisible;
    // If the config wants a visible needle but the level has none, this becomes false and the
    // thread head is activated below, so play goes on with just an error in the log.
    needleVisile = wanted && sewingNeedleInstance;
    if (wanted && !sewingNeedleInstance && sewingNeedle1Instance) {
        engine::Log::Error("level {0} has no visible needle: it plays with the thread head", gameObject().name());
    }
    if (sewingNeedleInstance) sewingNeedleInstance->gameObject().SetActive(needleVisile);
    if (sewingNeedle1Instance) sewingNeedle1Instance->gameObject().SetActive(!needleVisile);
}

void SewingManager::Start() {
    instance_ = engine::Ref<SewingManager>(this);
    SubscribeSwipeTutorial();
    SpawnFirstLine();
    const Brodix::GameConfig* config = Config();
    // With tightThread off, SpineIncreased still shortens the previous stitch but no longer moves
    // the joint targets, so paying out thread does not draw the parts together. The change is made
    // in the shared LineConfig, not in a copy.
    if (config && config->autoTighting) {
        if (Line::LineConfig* lineConfig = Line::LineConfig::instance()) lineConfig->tightThread = false;
    }
    // Clearing the flag also changes later captures: ShowHeighbourHoles then schedules its own
    // finger arrow, which it leaves out while a tutorial is running.
    if (isLastDesignedLocation && isLastDesignedLocation()) useTutorial = false;
    if (useTutorial) {
        if (SewingTutorial* lesson = tutorial.get()) {
            lesson->ShowTutorial();
        } else {
            engine::Log::Error("level {0} asks for its tutorial but has none", gameObject().name());
        }
    }
}

void SewingManager::Update() {
    if (isFinished) return;
    // Captures come first so that the win checks below see the new links in the same frame.
    // spawned_ stays false when no first stitch could be made, and then no hole is ever tested.
    if (spawned_) CheckLineInHole();
    if (!CheckForWin()) CheckForDirtyWin();
    // Either check above may have just ended the level, so the skip keys must not be read in that
    // same frame.
    if (isFinished) return;
    if (engine::Shortcuts::Pressed(SDLK_SPACE)) {
        SkipLevel();
    } else if (engine::Shortcuts::Pressed(SDLK_q)) {
        SkipLevelDirty();
    }
}

void SewingManager::FixedUpdate() {
    // Pulling in the fixed step ties the speed of automatic tightening to physics time instead of
    // the frame rate.
    if (!useAutoTighting || isFinished) return;
    if (ISewingNeedle* needle = sewingNeedle()) needle->TryPullTight();
}

// --- Registration and stitches --------------------------------------------------------------

void SewingManager::RegisterCloth(SewingCloth& cloth) { clothes.emplace_back(&cloth); }

// The order of registration has an effect: the first live entry is where SpawnFirstLine starts the
// thread.
void SewingManager::RegisterHole(SewingHole& hole) { holes.emplace_back(&hole); }

void SewingManager::SpawnFirstLine() {
    SewingHole* first = nullptr;
    for (const auto& ref : holes) {
        if ((first = ref.get())) break;
    }
    if (!first) {
        engine::Log::Error("level {0} has no hole to start the thread at", gameObject().name());
        return;
    }
    // The controller is moved before the stitch is made, so a rope that asks GetThreadPoint while
    // it is set up gets a point that belongs to this hole.
    if (needleVisile && sewingNeedleInstance) {
        sewingNeedleInstance->transform().SetPosition(first->position());
    } else if (sewingNeedle1Instance) {
        sewingNeedle1Instance->transform().SetPosition(first->position());
    }
    SewingLinePainter* line = CreateLine(*first, true);
    if (!line) return;
    // The opening hole has no stitch or hole before it, hence the two nulls; Previous() in the
    // tightening code relies on finding none there.
    first->Take(nullptr, line, nullptr);
    spawned_ = true;
}

SewingLinePainter* SewingManager::SpawnLine(engine::TemplateAsset stitch, SewingHole& startHole, bool isFirst) {
    // A template passed in wins over the level's own one. With neither, the method logs and
    // returns null, and callers must handle that.
    if (!stitch) {
        if (const SewingLevel* level = SewingLevel::instance()) stitch = level->stitchTemplate;
    }
    if (!stitch) {
        engine::Log::Error("level {0} has no stitch template", gameObject().name());
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(stitch, &transform());
    SewingLinePainter* line = object ? object->GetComponent<SewingLinePainter>() : nullptr;
    if (!line || !line->sewingSpine()) {
        engine::Log::Error("the stitch template of level {0} has no stitch painter and rope", gameObject().name());
        // The half-built object is removed at once, so a template without painter or rope leaves
        // nothing behind under this transform.
        if (object) engine::DestroyImmediate(object);
        return nullptr;
    }
    if (SewingThreadLineRenderer* renderer = line->sewingLineRenderer()) renderer->SetHeadColor(lineHeadColor);
    // startHole and the first-stitch flag have to be in place before BeginDraw, which picks the
    // rope's set-up according to the hole and draws at once.
    line->startHole = engine::Ref<SewingHole>(&startHole);
    if (isFirst) line->sewingSpine()->SetWithoutStartHole(true);
    line->Init(camera.get(), lineIsFront);
    line->BeginDraw(startHole.position());
    return line;
}

SewingLinePainter* SewingManager::CreateLine(SewingHole& startHole, bool isFirst) {
    SewingLinePainter* line = SpawnLine(sewingLineTemplate, startHole, isFirst);
    if (!line) return nullptr;
    // Tests the list and not isFirst, so it also applies to a stitch made after all others were
    // removed. The spine and its rope each hold a flag of their own, so both are cleared.
    if (lines.empty()) {
        line->sewingSpine()->fixLastPoint = false;
        line->sewingSpine()->rope().fixLastPoint = false;
    }
    // Flipped after the spawn, so the new stitch keeps the old value and the next one gets the
    // opposite: starting from true, the stitches get true, false, true.
    if (swichLineIsFront) lineIsFront = !lineIsFront;
    lines.emplace_back(line);
    return line;
}

void SewingManager::CheckLineInHole() {
    SewingLinePainter* line = ActiveLine();
    ThreadRope* rope = RopeOf(line);
    if (!rope || rope->Points().empty()) return;
    // All distances are taken from the active stitch as it stands at the start of this pass: its
    // anchored start, its tip and the length paid out so far.
    const glm::vec3 start = rope->StartPoint();
    const glm::vec3 tip = rope->LastPoint();
    const float paidOut = rope->movingOffset();
    const float magnet = magnetDistance();
    const float release = ReleaseDistance();
    SewingNeedle* needle3d = needleVisile ? sewingNeedleInstance.get() : nullptr;
    for (const auto& ref : holes) {
        SewingHole* hole = ref.get();
        if (!hole || hole->IsTaken() || !ConsidersHole(*hole)) continue;
        const glm::vec3 p = hole->position();
        // The hole this stitch was last joined to is barred until the tip has moved away from it;
        // otherwise a stitch reopened by undo would be caught again at once.
        const bool lastConnected = line->lastConnectedHole.get() == hole;
        if (needle3d) {
            // The needle captures a hole itself once it has gone through it.
            if (!needle3d->isLockedInHole() && !lastConnected) needle3d->CheckForLockInHole(*hole);
            if (lastConnected && Dist2(p, tip) > magnet * magnet) line->lastConnectedHole.reset();
            continue;
        }
        // Both distances must fit. With 3 units paid out and a magnet of 1, a hole 2.5 from the
        // start and 0.8 from the tip is caught (6.25 <= 9, 0.64 <= 1). One 3.2 from the start is
        // not, as 10.24 exceeds 9, however near the tip is.
        const bool captured = hole->Visible() && Dist2(p, start) <= paidOut * paidOut &&
                              Dist2(p, tip) <= magnet * magnet && hole->CanBeTaked() && !lastConnected;
        if (!captured) {
            // The bar is lifted only outside the release radius, and only on a later pass can the
            // hole be caught again.
            if (lastConnected && Dist2(p, tip) > release * release) line->lastConnectedHole.reset();
            continue;
        }
        if (SewingNeedle1* needle = sewingNeedle1Instance.get()) {
            needle->transform().SetPosition(p);
            needle->Apply(*hole);
        }
        LineInHole(*hole);
        // One capture per pass: LineInHole has closed this stitch and made another active, so
        // `line`, `start` and `tip` no longer describe the thread being drawn.
        return;
    }
}

void SewingManager::LineInHole(SewingHole& hole) {
    SewingLinePainter* previous = ActiveLine();
    if (!previous) return;
    // What the player feels, sees and hears of the capture, before the stitch changes.
    KestruneTools::Vibration::Vibrate();
    if (EffectsManager* effects = EffectsManager::instance())
        effects->PlayPickHoleEffect(hole.position() - 3.0f * EffectsManager::kForward);
    if (Brodix::BrodixSoundManager* sound = Brodix::BrodixSoundManager::instance())
        sound->Play(Brodix::SoundPlacement::ThreadingHole);
    // A step manager assigned to this level takes precedence over the global one.
    SewingStepManager* steps = stepManager ? stepManager.get() : SewingStepManager::instance();
    if (steps) steps->MakeStep();
    // The order is needed: the rope is first drawn right up to the hole, then drawing stops, and
    // only then does FinishDraw tie the end there and close the stitch.
    previous->Draw(hole.position(), true);
    previous->StopDraw();
    previous->FinishDraw(hole);
    if (SewingThreadLineRenderer* renderer = previous->sewingLineRenderer()) renderer->ResetWidth();
    // Recorded on the closed stitch, not the new one. It takes effect if that stitch becomes
    // active again, when CheckLineInHole must not catch the same hole straight away.
    previous->lastConnectedHole = engine::Ref<SewingHole>(&hole);

    // The next stitch has to exist before Take, which is handed the stitches on both sides of the
    // hole. CreateLine also appends it, so from here on ActiveLine returns the new stitch, not
    // `previous`.
    SewingLinePainter* current = CreateLine(hole, false);
    hole.Take(previous, current, previous->startHole.get());
    // The hole before this one is judged, since the stitch leaving the new hole is still open and
    // its next neighbour is unknown.
    if (SewingHole* before = hole.prevHole(); before && before->canBeTighten && !before->ConnectedToDestionation()) {
        // A wrong stitch: the buttons that can mend it draw the eye.
        const Brodix::GameConfig& config = Brodix::GameConfig::Current();
        if (config.showHints) InLevelButtons::hintSpark.Run();
        if (config.showUndo) InLevelButtons::undoSpark.Run();
    }

    ShowHeighbourHoles(hole);
    if (useTutorial) {
        if (SewingTutorial* lesson = tutorial.get()) lesson->ShowNextHole();
    }
    // Must follow Take, which changes the links it examines, and must come before TryRestartSpark,
    // which reads this flag together with the percentage computed below.
    RecalcAllHolesProperlyConnect();
    InLevelButtons::restartInteractable.Run(true);
    RecalcLevelCompletePercent();
    TryRestartSpark();
    // Comes after Take so that the hole just caught counts as taken; when it was the last free
    // one, this call starts the countdown to automatic tightening.
    TryAutotighting();
}

// --- The swipe overlay ----------------------------------------------------------------------

bool SewingManager::ShowSimpleTutorial() const {
    const Brodix::GameConfig* config = Config();
    const Brodix::IGameManagerHost* host = Brodix::GameManager::host();
    return config && config->showSimpleTutorialOnBonusLevels && host && host->IsBonusLevel();
}

bool SewingManager::ShowRestartSpark() const {
    const Brodix::IGameManagerHost* host = Brodix::GameManager::host();
    // Without a host the spark is allowed, whereas ShowSimpleTutorial needs a host that confirms a
    // bonus level.
    return !(host && host->IsChainBonusLevel());
}

void SewingManager::SubscribeSwipeTutorial() {
    // Dropping earlier handlers first keeps a second call from registering each handler twice.
    UnsubscribeSwipeTutorial();
    ISewingNeedle* needle = sewingNeedle();
    if (!needle) return;
    const engine::Ref<SewingManager> self(this);
    beginDragHandle_ = needle->onBeginDrag().Add(self, [self] {
        if (SewingManager* m = self.get()) m->OnBeginDrag();
    });
    endDragHandle_ = needle->onEndDrag().Add(self, [self] {
        if (SewingManager* m = self.get()) m->OnEndDrag();
    });
}

void SewingManager::UnsubscribeSwipeTutorial() {
    // Handles are unique, so removing them from a controller that never held them is harmless.
    ISewingNeedle* controllers[] = {sewingNeedle1Instance.get(), sewingNeedleInstance.get()};
    // Both controllers are visited because the active one may have changed since the handlers were
    // added.
    for (ISewingNeedle* needle : controllers) {
        if (!needle) continue;
        needle->onBeginDrag().Remove(beginDragHandle_);
        needle->onEndDrag().Remove(endDragHandle_);
    }
    beginDragHandle_ = {};
    endDragHandle_ = {};
}

void SewingManager::OnBeginDrag() {
    if (showSimpleTutorial) showSimpleTutorial(false, true);
}

void SewingManager::OnEndDrag() {
    if (isFinished) return;
    if (showSimpleTutorial && ShowSimpleTutorial()) showSimpleTutorial(true, false);
}

void SewingManager::TryRestartSpark() {
    // Lights only when every hole is taken and the order is still wrong, so no free hole is left
    // to put it right. With 7 of 8 holes taken the value is 87.5 and the spark stays off.
    const bool on = HolesTakenPercent >= 100.0f && !allHolesProperlyConnect_ && ShowRestartSpark();
    InLevelButtons::restartSpark.Run(on);
}

void SewingManager::CancelAutotighting() {
    // Stops a start that is still waiting. Tightening already under way depends on
    // useAutoTighting, which TryAutotighting clears.
    if (autotightingTween_) autotightingTween_->Kill();
    autotightingTween_.reset();
}

void SewingManager::RemoveLastLine() {
    if (lines.empty()) return;
    // The entry is popped even if its stitch is already gone. The stitch before it becomes active
    // but remains closed until UndoFinishDraw is called on it.
    if (SewingLinePainter* line = lines.back().get()) engine::Destroy(&line->gameObject());
    lines.pop_back();
}

void SewingManager::ShowHeighbourHoles(SewingHole& hole) {
    // The old pulses are stopped before the list is cleared, because the list is the only record
    // here of which holes are pulsing.
    for (auto& ref : pulseHoles) {
        if (ref) ref->StopPulse();
    }
    pulseHoles.clear();
    // Destinations are one-way fields, so both directions are looked up: the hole this one names,
    // then the holes that name it. The hole's own destination therefore comes first and is the one
    // the finger picks.
    if (hole.destinationHole) pulseHoles.push_back(hole.destinationHole);
    for (const auto& ref : holes) {
        if (ref && ref->destinationHole.get() == &hole) pulseHoles.push_back(ref);
    }
    for (auto& ref : pulseHoles) {
        if (ref) ref->BeginPulse(false);
    }
    if (useTutorial || pulseHoles.empty()) return;
    // The finger: some seconds after the capture the arrow points at the first neighbour.
    CancelFingerArrow();
    SewingHole* target = pulseHoles.front().get();
    // A partner already on the thread needs no pointing at, so no arrow is scheduled.
    if (!target || target->IsTaken()) return;
    engine::Ref<SewingManager> self(this);
    engine::Ref<SewingHole> targetRef(target);
    // Much can change during the delay, so the callback checks again that the manager, tutorial
    // and hole exist and that the level has not ended.
    fingerHighlightTween_ = tween::TweenManager::Instance().DelayedCall(
        Brodix::GameConfig::Current().holesFingerHighlightDelay,
        [self, targetRef] {
            SewingManager* manager = self.get();
            SewingHole* hole = targetRef.get();
            SewingTutorial* finger = manager ? manager->tutorial.get() : nullptr;
            if (!finger || !hole || manager->isFinished) return;
            finger->ForcedSetHole(*hole);
            finger->BeginShowArrow();
        },
        true);
    tween::TargetTweens::Bind(*fingerHighlightTween_, *this);
}

void SewingManager::CancelFingerArrow() {
    // Covers both stages: an arrow still waiting for its delay is cancelled, and one already on
    // screen is hidden.
    if (fingerHighlightTween_) fingerHighlightTween_->Kill();
    fingerHighlightTween_.reset();
    if (SewingTutorial* finger = tutorial.get()) {
        if (finger->visible) finger->Hide();
    }
}

// The result is cached because CheckForDirtyWin and LineTighting read it repeatedly. It must be
// refreshed whenever links between holes change, or both act on the old order.
void SewingManager::RecalcAllHolesProperlyConnect() { allHolesProperlyConnect_ = AllHolesIsProperlyConnect(); }

// Counts captures, right or wrong. With 6 of 8 holes taken HolesTakenPercent is 75; if 4 of the 8
// have destinations and 1 of those is taken, LevelCompletePercent is 25. Empty references are left
// out of the totals.
void SewingManager::RecalcLevelCompletePercent() {
    int all = 0, taken = 0, destinations = 0, destinationsTaken = 0;
    for (const auto& ref : holes) {
        const SewingHole* hole = ref.get();
        if (!hole) continue;
        ++all;
        if (hole->IsTaken()) ++taken;
        if (hole->canBeTighten && hole->destinationHole) {
            ++destinations;
            if (hole->IsTaken()) ++destinationsTaken;
        }
    }
    HolesTakenPercent = all == 0 ? 100.0f : static_cast<float>(taken) / static_cast<float>(all) * 100.0f;
    // A level without destination holes has nothing left to sew.
    LevelCompletePercent = destinations == 0 ? 100.0f
                                             : static_cast<float>(destinationsTaken) /
                                                   static_cast<float>(destinations) * 100.0f;
}

void SewingManager::TryAutotighting() {
    const Brodix::GameConfig* config = Config();
    if (!config || !(config->autoTighting || config->autoTightAtTheEnd)) return;
    // Any earlier automatic tightening ends here, and it resumes only if every hole is taken and
    // the delay runs out again.
    useAutoTighting = false;
    for (const auto& ref : holes) {
        if (ref && !ref->IsTaken()) return;
    }
    // A countdown already running is replaced, so at most one is pending and the delay counts from
    // the latest call.
    if (autotightingTween_) autotightingTween_->Kill();
    engine::Ref<SewingManager> self(this);
    autotightingTween_ = tween::TweenManager::Instance().DelayedCall(
        config->autotightingDelay,
        [self] {
            if (SewingManager* manager = self.get()) manager->AutotightingAction();
        },
        true);
    tween::TargetTweens::Bind(*autotightingTween_, *this);
}

void SewingManager::AutotightingAction() {
    useAutoTighting = true;
    if (Line::LineConfig* lineConfig = Line::LineConfig::instance()) {
        const Brodix::SewingHelp* help = Brodix::SewingHelp::instance();
        const float power = help ? help->tightPower : kAutoTightPower;
        // Written to the shared LineConfig, where ForcedTryPullTight picks it up as its step. At
        // the default power of 1.5, four cloth parts give 1.05 and five or more give 1.5.
        lineConfig->tightManualValue = power * (clothes.size() < 5 ? 0.7f : 1.0f);
    }
}

void SewingManager::BlockNeedle() {
    if (ISewingNeedle* needle = sewingNeedle()) needle->BlockDrag();
}

void SewingManager::UnblockNeedle() {
    if (ISewingNeedle* needle = sewingNeedle()) needle->UnblockDrag();
}

void SewingManager::LineTighting() {
    // TightDestinationPoints calls this for each stitch it reaches, so one pull can raise the
    // event several times. Listeners hear nothing while the order is wrong.
    if (allHolesProperlyConnect_) LineTighted.Invoke();
}

// --- End of the level -----------------------------------------------------------------------

bool SewingManager::CheckForWin() {
    // Asks the holes directly instead of using the cached flag, and a single failing hole restarts
    // the wait. Holes without a destination are ignored.
    for (const auto& ref : holes) {
        const SewingHole* hole = ref.get();
        if (hole && hole->destinationHole && !hole->IsProperlyConnect()) {
            isWinStarted = false;
            return false;
        }
    }
    const float now = engine::Time::time();
    // The first good frame only starts the clock. If that is at 10.0 with a delay of 0.5, the win
    // comes on the first frame later than 10.5, provided no check fails in between.
    if (!isWinStarted) {
        isWinStarted = true;
        winStartTime = now;
        return false;
    }
    if (!(now - winStartTime > checkHoleProperlyDelay)) return false;

    const Brodix::GameConfig* config = Config();
    if (Brodix::GameManager* game = Brodix::GameManager::instance()) {
        // Counting by torn parts reports zero of them. Otherwise a win adds two stars, or one in
        // twoStarsMode. This happens before DoEndLevel, which also leads to the decision on the
        // result.
        if (!config || config->winStarsByTornParts) {
            game->SetStarsByTornParts(0);
        } else {
            game->IncStars();
            if (!config->twoStarsMode) game->IncStars();
        }
    }
    if (config && config->useOutlinesOnWinLose && toy) toy->ShowRightAnimation();
    DoEndLevel(true);
    return true;
}

void SewingManager::CheckForDirtyWin() {
    // Detects a thread that can get no further: the order is wrong, no free hole is within reach,
    // no part moves and the thread is being tightened, all without a break for the length of the
    // timer.
    if (allHolesProperlyConnect_) {
        dirtyWinStarted = false;
        return;
    }
    bool still = true;
    ThreadRope* rope = RopeOf(ActiveLine());
    if (rope) {
        const glm::vec3 start = rope->Points().empty() ? glm::vec3(0.0f) : rope->StartPoint();
        // Uses the rope's full length, not the paid-out part that CheckLineInHole uses, so a hole
        // that could still be reached by pulling out more thread keeps the level open.
        const float reach = rope->MaxLength();
        for (const auto& ref : holes) {
            const SewingHole* hole = ref.get();
            if (hole && hole->Visible() && !hole->IsTaken() && Dist2(hole->position(), start) < reach * reach) {
                still = false;
                break;
            }
        }
    }
    if (still) {
        for (const auto& ref : clothes) {
            if (ref && ref->IsMoving()) {
                still = false;
                break;
            }
        }
    }
    // Any lapse, such as letting the thread go slack or a part starting to move, clears the
    // countdown, and the full time has to pass again.
    if (!(isTighting() && still)) {
        dirtyWinStarted = false;
        return;
    }
    const float now = engine::Time::time();
    if (!dirtyWinStarted) {
        dirtyWinStarted = true;
        dirtyWinTime = now;
        return;
    }
    const Brodix::GameConfig* config = Config();
    const float timer = config ? config->dirtyWinTimer : 3.0f;
    // With the fallback of 3 seconds, a thread stuck since 20.0 ends the level on the first frame
    // past 23.0.
    if (!(now - dirtyWinTime > timer)) return;

    Brodix::GameManager* game = Brodix::GameManager::instance();
    // There are three scorings: by the number of torn parts, a single star when three are
    // possible, or no star at all in twoStarsMode. The single-star case is the one that does not
    // mark the torn parts.
    if (!config || config->winStarsByTornParts) {
        const std::vector<SewingCloth*> torn = toy ? toy->GetTornParts() : std::vector<SewingCloth*>{};
        for (SewingCloth* part : torn) part->ShowWrongAnimation();
        if (game) game->SetStarsByTornParts(static_cast<int>(torn.size()));
    } else if (!config->twoStarsMode) {
        if (game) game->IncStars();
    } else if (toy) {
        for (SewingCloth* part : toy->GetTornParts()) part->ShowWrongAnimation();
    }
    DoEndLevel(false);
}

void SewingManager::DoEndLevel(bool levelCompletedProperly) {
    // Win, dirty win and both skips all end here, so this guard keeps the ending from being played
    // twice.
    if (isFinished) return;
    if (showSimpleTutorial) showSimpleTutorial(false, true);
    UnsubscribeSwipeTutorial();
    CancelFingerArrow();
    if (SewingTutorial* lesson = tutorial.get()) lesson->Close();
    if (autotightingTween_) autotightingTween_->Kill();
    // Set before the event is raised, so a listener that calls back into the manager finds the
    // level over and cannot start a second ending.
    isFinished = true;
    WinSequenceStarted.Invoke();
    // Has to come before the toy is posed below: it releases the joints and bodies that would
    // otherwise go on moving the parts.
    StopDrag();

    if (toy) {
        toy->BakeParts();
        // The parts go to their origin pose just so the bounds can be measured there, then back to
        // the baked pose. They set off for the origin again only after a proper win with
        // goToOriginOnWin.
        toy->GoToOrigin(true, true);
        toyBounds = toy->CalcBounds();
        toy->GoToBaked();
        if (levelCompletedProperly && goToOriginOnWin) toy->GoToOrigin(false, false);
    }

    const glm::vec3 c = toyBounds.center();
    const glm::vec3 p = centerPoint ? centerPoint->position() : glm::vec3(0.0f);
    const bool offCentre = glm::distance(glm::vec2(c), glm::vec2(p)) > 0.01f;
    engine::Ref<SewingManager> self(this);
    // Shared by both branches below, of which exactly one runs, so Finish is scheduled once
    // whether or not the toy has to move.
    auto finish = [self] {
        if (SewingManager* manager = self.get()) manager->Finish();
    };
    if (offCentre && moveToCenter && toy) {
        const glm::vec3 at = toy->transform().position();
        // Shifting by the bounds' centre brings that centre to x = y = 0: a toy at (3, 1) with its
        // centre at (2, 1) moves to (1, 0). Its z becomes 0 as well.
        tween::TargetTweens::Move(toy->transform(), {at.x - c.x, at.y - c.y, 0.0f}, moveToCenterDelay)
            ->OnComplete(finish);
    } else {
        // The stitches are created under this transform, so hanging it on the toy makes them
        // follow it. The world position is kept, so nothing jumps.
        if (reparentToToy && toy) transform().SetParent(&toy->transform(), true);
        auto wait = tween::TweenManager::Instance().DelayedCall(0.65f, finish, true);
        tween::TargetTweens::Bind(*wait, *this);
    }
    // Runs immediately, while the move or the wait that leads to Finish is still in progress.
    WinAction();
}

void SewingManager::Finish() {
    // Needed for the path that moved the toy to the centre, where this has not been done yet;
    // without it the stitches would stay behind when the toy swings.
    if (reparentToToy && toy) transform().SetParent(&toy->transform(), true);
    auto decide = tween::TweenManager::Instance().DelayedCall(
        winDelay,
        [] {
            // The game manager is looked up when the delay ends, not when it is set, so the one
            // alive at that moment takes the result.
            if (Brodix::GameManager* game = Brodix::GameManager::instance()) {
                game->DoLoseOrWin();
            } else {
                engine::Log::Error("the level ended without a game manager to take its result");
            }
        },
        true);
    tween::TargetTweens::Bind(*decide, *this);
    StartSwing();
}

void SewingManager::StartSwing() {
    if (!toy) return;
    engine::Transform& target = toy->transform();
    const float angle = rotationAngle;
    const float delay = rotationDelay;
    const tween::Ease ease = rotationEase;
    engine::Ref<engine::Transform> toyTransform(&target);
    // The first turn goes from rest to one side, and the endless yoyo then covers twice the arc in
    // twice the time. With an angle of 10 and a delay of 1, that is 10 degrees in 1 second, then
    // 20 degrees in 2, back and forth.
    tween::TargetTweens::Rotate(target, glm::vec3(0.0f, angle, 0.0f), delay)->OnComplete([toyTransform, angle, delay, ease] {
        engine::Transform* t = toyTransform.get();
        if (!t) return;
        auto swing = tween::TargetTweens::Rotate(*t, glm::vec3(0.0f, -angle, 0.0f), 2.0f * delay);
        swing->SetEase(ease).SetLoops(-1, tween::LoopType::Yoyo);
    });
}

void SewingManager::StopDrag() {
    if (ISewingNeedle* needle = sewingNeedle()) {
        needle->BlockDrag();
        needle->HideModel();
    }
    SewingLinePainter* active = ActiveLine();
    // The head is hidden apart from the line, and only on the active stitch, the one that was
    // still being drawn.
    if (active && active->sewingLineRenderer()) active->sewingLineRenderer()->HideHead();
    if (hideOnlyLastLine) {
        if (active && active->sewingLineRenderer()) active->sewingLineRenderer()->Hide();
    } else {
        for (auto& ref : lines) {
            if (ref && ref->sewingLineRenderer()) ref->sewingLineRenderer()->Hide();
        }
    }
    if (!toy) return;
    engine::SceneObject& root = toy->gameObject();
    // Joints are removed before the bodies they act on, so no joint is left holding a body that is
    // gone.
    DestroyAll<physics::HingeJoint2D>(root);
    DestroyAll<physics::TargetJoint2D>(root);
    DestroyAll<physics::Rigidbody2D>(root);
    for (render::SpriteRenderer* sprite : root.GetComponentsInChildren<render::SpriteRenderer>()) {
        sprite->SetEnabled(false);
    }
}

void SewingManager::SkipLevel() {
    if (isFinished) return;
    if (Brodix::GameManager* game = Brodix::GameManager::instance()) {
        // The stars are set outright, replacing any counted so far, and before DoEndLevel. The
        // guard above keeps a late skip from altering a result already reached.
        game->starsCount = 3;
        game->skipUsed = true;
    }
    DoEndLevel(true);
    if (toy) toy->ShowRightAnimation();
}

void SewingManager::SkipLevelDirty() {
    if (isFinished) return;
    if (Brodix::GameManager* game = Brodix::GameManager::instance()) {
        game->starsCount = 1;
        game->skipUsed = true;
    }
    // Passing false leaves the toy in its baked pose, where SkipLevel may send it to its origin.
    DoEndLevel(false);
    if (toy) toy->ShowRightAnimation();
}

}  // namespace Sewing
