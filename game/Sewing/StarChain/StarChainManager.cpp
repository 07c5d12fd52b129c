/*
 * Leads one thread through the dots in order, then pulls it tight and wins the level. The first
 * tap or drag start creates the first stitch; from then on Update tests whether the active
 * stitch's tip has reached its destination dot. A hit closes that stitch and, unless the chain
 * ends there, opens the next one from the same dot. After the last dot, slack threads are
 * shortened frame by frame until all report tight, and only then does the finish run. isFinished
 * keeps drags from moving the camera during the closing, and finishing_ lets the finish run once.
 */
#include "game/Sewing/StarChain/StarChainManager.h"

#include "game/App/Effects/EffectsManager.h"
#include "game/App/Sound/BrodixSoundManager.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/ISewingNeedle.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/StarChain/StarChainCamera.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "game/Sewing/StarChain/StarChainImage.h"
#include "game/Sewing/StarChain/StarChainThreadSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"
#include "toolkit/Services/Haptic.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Sewing {

namespace {
ThreadRope* RopeOf(SewingLinePainter* line) {
    SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
    return spine ? &spine->rope() : nullptr;
}

// Shortens a thread's rope with its anchors on its dots; the rope hands on what it cannot take.
void Shorten(SewingLinePainter& line, float value) {
    SewingThreadSpine* spine = line.sewingSpine();
    if (!spine) return;
    spine->SyncAnchors();
    spine->rope().DecLength(value);
}

// The tip of a thread: the chain's last point while it is open.
glm::vec3 TipOf(SewingLinePainter& line) {
    if (auto* spine = dynamic_cast<StarChainThreadSpine*>(line.sewingSpine())) return spine->LastPoint();
    // Other spine types fall back to the rope's own last point. A thread without a rope gives the
    // origin, so CheckLineInHole tests the rope before it asks for the tip.
    ThreadRope* rope = RopeOf(&line);
    return rope ? rope->LastPoint() : glm::vec3(0.0f);
}

// Called for the dot the thread must reach next, once the dot before it is taken. A hole of
// another type is left as it is.
void MakeNext(SewingHole* hole) {
    if (auto* dot = dynamic_cast<StarChainHole*>(hole)) dot->ApplyActiveRadius();
}
}  // namespace

// --- Queries --------------------------------------------------------------------------------

bool StarChainManager::isTighting() const {
    if (useAutoTighting) return true;
    ThreadRope* rope = RopeOf(ActiveLine());
    return rope && rope->GetIsPulling();
}

// Empty references are skipped, so they cannot hold up the end. With no dots at all the answer is
// true (0 >= 0); LineInHole asks only once a last dot has been reached.
bool StarChainManager::AllHolesTaked() const {
    std::size_t taken = 0, all = 0;
    for (const auto& ref : holes) {
        if (!ref) continue;
        ++all;
        if (ref->IsTaken()) ++taken;
    }
    return taken >= all;
}

// A stitch without a spine counts as tight and an empty list gives true, so the closing never
// waits for a thread that has nothing to shorten.
bool StarChainManager::AllThreadsTighten() const {
    for (const auto& ref : lines) {
        const SewingLinePainter* line = ref.get();
        const SewingThreadSpine* spine = line ? line->sewingSpine() : nullptr;
        if (spine && !spine->isTighten()) return false;
    }
    return true;
}

SewingHole* StarChainManager::ActiveStartHole() const {
    const SewingLinePainter* line = ActiveLine();
    return line ? line->startHole.get() : nullptr;
}

// A straight mix of the two dot positions: from (0, 0) to (4, 2) a share of 0.5 gives (2, 1).
// Without an active stitch the result is the world origin, so the first stitch must exist before
// the camera is aimed with it.
glm::vec3 StarChainManager::PointTowardsNext(float share) const {
    const SewingHole* start = ActiveStartHole();
    if (!start) return glm::vec3(0.0f);
    const SewingHole* next = start->destinationHole ? start->destinationHole.get() : start;
    return glm::mix(start->Position(), next->Position(), share);
}

bool StarChainManager::PanelShown() {
    const KestruneTools::DebugPanel* panel = KestruneTools::DebugPanel::instance();
    return panel && panel->shown();
}

// --- Life cycle -----------------------------------------------------------------------------

void StarChainManager::Start() {
    SewingManager::Start();
    if (ISewingNeedle* needle = sewingNeedle()) {
        // The callbacks hold a Ref and test it at each call, so a drag reported after this manager
        // is gone does nothing.
        const engine::Ref<StarChainManager> self(this);
        needle->onBeginDrag().Add(self, [self] {
            if (StarChainManager* m = self.get()) m->SewingNeedleBeginDrag();
        });
        needle->onEndDrag().Add(self, [self] {
            if (StarChainManager* m = self.get()) m->SewingNeedleEndDrag();
        });
    } else {
        engine::Log::Error("dot-to-dot level {0} has no thread head", gameObject().name());
    }
}

void StarChainManager::Update() {
    // The first tap does not look at the UI: a tap on a button still takes dot 1.
    if (!spawned() && !PanelShown() && SewingNeedle1::PointerPressed()) TakeFirstHole();
    // spawned() is asked again here, so a stitch made by this frame's tap is already tested in
    // this frame. Reaching the last dot may set manualTightStarted, and the first tightening step
    // then follows at once below.
    if (spawned()) CheckLineInHole();
    if (manualTightStarted) ManualTight();
    if (engine::Shortcuts::Pressed(SDLK_SPACE)) {
        SkipLevel();
    } else if (engine::Shortcuts::Pressed(SDLK_w)) {
        isFinished = true;
        DoWin();
    }
}

// --- Dots and threads -----------------------------------------------------------------------

void StarChainManager::RegisterHole(SewingHole& hole) {
    // The base call must come first, because the number is the size of the list after it: with two
    // dots listed before, the next one becomes 3. Dots therefore have to register in chain order.
    SewingManager::RegisterHole(hole);
    if (auto* dot = dynamic_cast<StarChainHole*>(&hole)) dot->SetNumber(static_cast<int>(holes.size()));
}

// Creates no stitch: it parks the head on dot 1 and lights the chain from dot 1 itself. The stitch
// comes from TakeFirstHole at the first tap or drag.
void StarChainManager::SpawnFirstLine() {
    SewingHole* first = holes.empty() ? nullptr : holes.front().get();
    if (!first) {
        engine::Log::Error("dot-to-dot level {0} has no dot to start at", gameObject().name());
        return;
    }
    if (SewingNeedle1* head = sewingNeedle1Instance.get()) head->transform().SetPosition(first->Position());
    ActivateDotLights(*first, true);
}

void StarChainManager::TakeFirstHole() {
    if (spawned()) return;
    SewingHole* first = holes.empty() ? nullptr : holes.front().get();
    if (!first) return;
    // The stitch is made before Take, which receives it as the thread leaving the dot. If it
    // cannot be made, spawned() stays false and the next tap tries again.
    SewingLinePainter* line = CreateLine(*first, false);
    if (!line) return;
    first->gameObject().SetActive(true);
    first->SetNextHole(holes.size() > 1 ? holes[1].get() : nullptr);
    first->Take(nullptr, line, nullptr);
    ActivateDotLights(*first, false);
    if (first->destinationHole) MakeNext(first->destinationHole.get());
    SetSpawned(true);
    // The head starts its drag on dot 1, whichever ran first this frame: the head's drag start
    // or this tap.
    if (SewingNeedle1* head = sewingNeedle1Instance.get(); head && head->points().size() >= 2) {
        const glm::vec2 at{first->position()};
        glm::vec2 dir = head->points()[1] - head->points()[0];
        const float len = glm::length(dir);
        // Keeps the direction of the head's first segment and moves it to the dot; two coinciding
        // points would divide by zero, so they give straight down. With points (1, 1) and (1, 4),
        // a dot at (5, 2) and length 0.5, the head gets (5, 2) and (5, 2.5).
        dir = len > 0.00001f ? dir / len : glm::vec2(0.0f, -1.0f);
        head->SetPoints({at, at + dir * head->length()});
    }
}

SewingLinePainter* StarChainManager::CreateLine(SewingHole& startHole, bool isFirst) {
    SewingLinePainter* line =
        SpawnLine(sewingLineTemplate2 ? sewingLineTemplate2 : sewingLineTemplate, startHole, isFirst);
    if (!line) return nullptr;
    // Flipped only after the spawn, so the new value counts for the next stitch.
    if (swichLineIsFront) lineIsFront = !lineIsFront;
    lines.emplace_back(line);
    return line;
}

void StarChainManager::CheckLineInHole() {
    SewingLinePainter* line = ActiveLine();
    ThreadRope* rope = RopeOf(line);
    // No stitch is opened after the last dot, so the closed one left active there ends the test
    // here.
    if (!rope || rope->Points().empty() || line->isClosed()) return;
    const SewingHole* start = line->startHole.get();
    const SewingHole* next = start ? start->destinationHole.get() : nullptr;
    if (!next) return;
    const glm::vec3 first = rope->StartPoint();
    const glm::vec3 tip = TipOf(*line);
    const float paidOut = rope->movingOffset();
    for (const auto& ref : holes) {
        SewingHole* hole = ref.get();
        if (!hole || !hole->Visible() || hole != next || hole->IsTaken()) continue;
        const glm::vec3 p = hole->Position();
        // The thread paid out must at least span the straight way from the stitch's start. A dot 3
        // away is refused with 2.5 paid out, even with the tip inside its radius; with 3.2 paid
        // out the tip's distance decides.
        if (glm::distance(p, first) > paidOut) continue;
        if (glm::distance(p, tip) <= hole->radius) {
            LineInHole(*hole);
            // At most one dot is taken per frame: LineInHole has changed the active stitch, and
            // line, tip and next still describe the old one.
            return;
        }
    }
}

void StarChainManager::LineInHole(SewingHole& hole) {
    // Kept in a local, because CreateLine below changes which stitch is active.
    SewingLinePainter* previous = ActiveLine();
    if (!previous) return;
    ActivateDotLights(hole, false);
    KestruneTools::Haptic::Vibrate(KestruneTools::HapticType::Medium);
    if (EffectsManager* effects = EffectsManager::instance())
        effects->PlayPickHoleEffectStarChain(hole.Position() - 3.0f * EffectsManager::kForward);
    if (Brodix::BrodixSoundManager* sound = Brodix::BrodixSoundManager::instance())
        sound->Play(Brodix::SoundPlacement::ThreadingHole);

    // The tip is only somewhere within the dot's radius, so the pen is first put exactly on the
    // dot. Drawing then stops before the stitch is closed there.
    previous->Draw(hole.position(), true);
    previous->StopDraw();
    previous->FinishDraw(hole);
    if (SewingThreadLineRenderer* renderer = previous->sewingLineRenderer()) renderer->ResetWidth();
    previous->lastConnectedHole = engine::Ref<SewingHole>(&hole);

    // The picture ends at its last dot; a final dot that was not marked last ends it too, as
    // there is no dot after it to go on to.
    const auto* dot = dynamic_cast<const StarChainHole*>(&hole);
    const bool last = (dot && dot->isLast) || !hole.destinationHole;
    // Made before Take, which links the dot to both the arriving and the leaving thread. At the
    // end of the chain the arriving thread fills both places.
    SewingLinePainter* current = last ? nullptr : CreateLine(hole, false);
    hole.Take(previous, current ? current : previous, previous->startHole.get());

    if (SewingHole* before = hole.prevHole(); before && before->canBeTighten && !before->ConnectedToDestionation()) {
        const auto& config = Brodix::GameConfig::Current();
        if (config.showHints) InLevelButtons::hintSpark.Run();
        if (config.showUndo) InLevelButtons::undoSpark.Run();
    }
    InLevelButtons::restartInteractable.Run(true);
    RecalcLevelCompletePercent();
    TryRestartSpark();
    if (hole.destinationHole) MakeNext(hole.destinationHole.get());

    StarChainCamera* view = StarChainCamera::instance();
    // Take ran above, so this dot already counts as taken. The zoom-out started here can outlast
    // the tightening, which is why EndTightening looks at the camera again.
    if (last && AllHolesTaked()) {
        if (view) view->ZoomOut(false);
        if (ISewingNeedle* needle = sewingNeedle()) needle->HideModel();
        isFinished = true;
        if (AllThreadsTighten()) {
            DoWin();
        } else {
            BeginTightThread();
        }
    } else if (view && view->IsZoomed()) {
        // The new stitch already exists, so the view aims between this dot and the next one.
        view->MoveTo(PointTowardsNext(supportLevel));
    }
}

void StarChainManager::ActivateDotLights(SewingHole& hole, bool isFirst) {
    if (auto* dot = dynamic_cast<StarChainHole*>(&hole)) dot->HideLight();
    const auto at = std::find_if(holes.begin(), holes.end(), [&](const auto& ref) { return ref.get() == &hole; });
    if (at == holes.end()) return;
    // At the start the dot itself is lit; after a dot is reached the lights begin with the one
    // after it.
    const std::size_t index = static_cast<std::size_t>(at - holes.begin()) + (isFirst ? 0 : 1);
    // The scale table has five entries: more lights than that are not shown.
    const std::size_t count = static_cast<std::size_t>(std::clamp(lightCount, 0, 5));
    // With 12 dots and 5 lights, reaching index 2 lights indices 3 to 7 with scales 0.9 down to
    // 0.2. With 5 dots, reaching index 3 lights only index 4, and the last dot lights nothing.
    const std::size_t end = std::min(holes.size(), index + count);
    for (std::size_t i = 0; index + i < end; ++i) {
        if (auto* dot = dynamic_cast<StarChainHole*>(holes[index + i].get())) dot->SetLight(kLightScales[i], false);
    }
}

// --- Drags ----------------------------------------------------------------------------------

void StarChainManager::SewingNeedleBeginDrag() {
    if (isFinished) return;
    // The head's drag start may come before this frame's tap test: the tap takes dot 1 first.
    if (!spawned() && !PanelShown()) TakeFirstHole();
    StarChainCamera* view = StarChainCamera::instance();
    // The first stitch was taken just above, so there is a dot to aim at. A view that is already
    // zoomed in stays put, as LineInHole moves it along the chain.
    if (view && !view->IsZoomed()) view->ZoomIn(PointTowardsNext(0.5f));
}

void StarChainManager::SewingNeedleEndDrag() {
    // Once the level is finished, LineInHole has already started the zoom-out.
    if (isFinished) return;
    if (StarChainCamera* view = StarChainCamera::instance()) view->ZoomOut(false);
}

// --- Closing sequence -----------------------------------------------------------------------

void StarChainManager::BeginTightThread() {
    manualTightStarted = true;
    HideHoles();
    // A rope that cannot report full tightness would hold the level forever.
    for (const auto& ref : lines) {
        const SewingThreadSpine* spine = ref ? ref->sewingSpine() : nullptr;
        if (spine && !spine->rope().fixMaxLength) {
            engine::Log::Error("dot-to-dot level {0}: its thread template has no fixMaxLength, the chain cannot tighten",
                               gameObject().name());
            // Goes straight to the tail and the finish instead of waiting for AllThreadsTighten.
            EndTightening();
            return;
        }
    }
}

void StarChainManager::ManualTight() {
    // Only the last stitch is shortened directly; the earlier ones get what its rope passes back.
    // Update repeats this step each frame until the test below succeeds.
    if (SewingLinePainter* last = ActiveLine()) Shorten(*last, last->tightManualValue);
    if (AllThreadsTighten()) EndTightening();
}

void StarChainManager::EndTightening() {
    // Cleared first, so that Update stops its own steps and the tail alone goes on shortening the
    // last stitch.
    manualTightStarted = false;
    if (tightTail_) tightTail_->Kill();
    const engine::Ref<StarChainManager> self(this);
    const engine::Ref<SewingLinePainter> last(ActiveLine());
    auto tail = tween::TweenManager::Instance().Value(0.0f, 1.0f, kTightTail, [last](float) {
        if (SewingLinePainter* line = last.get()) Shorten(*line, line->tightManualValue);
    });
    // The finish waits for a camera that is still zooming; otherwise it starts as soon as the tail
    // ends.
    tail->OnComplete([self] {
        StarChainManager* m = self.get();
        if (!m) return;
        StarChainCamera* view = StarChainCamera::instance();
        if (view && view->IsZooming()) {
            view->onZoomOut = [self] {
                if (StarChainCamera* v = StarChainCamera::instance()) v->onZoomOut = nullptr;
                if (StarChainManager* again = self.get()) again->DoFinishLevel();
            };
        } else {
            m->DoFinishLevel();
        }
    });
    tween::TargetTweens::Bind(*tail, *this);
    tightTail_ = tail;
}

std::shared_ptr<tween::Tween> StarChainManager::HideHoles() {
    // A second fade can start while one runs, for example when W is pressed during the tightening.
    // The old one is killed so that two fades never write different alphas to the same dots.
    if (hideHoles_) hideHoles_->Kill();
    const engine::Ref<StarChainManager> self(this);
    auto t = tween::TweenManager::Instance().Value(1.0f, 0.0f, kHideHolesDelay, [self](float v) {
        StarChainManager* m = self.get();
        if (!m) return;
        for (const auto& ref : m->holes) {
            if (auto* dot = dynamic_cast<StarChainHole*>(ref.get())) {
                dot->SetNumberColor(render::Color{1.0f, 1.0f, 1.0f, v});
                dot->SetHoleSpriteAlpha(v);
            }
        }
    });
    tween::TargetTweens::Bind(*t, *this);
    hideHoles_ = t;
    return t;
}

// The direct way to the finish, without the tail: taken when every thread is already tight at the
// last dot, and by both shortcuts.
void StarChainManager::DoWin() {
    if (showSimpleTutorial) showSimpleTutorial(false, true);
    HideHoles();
    DoFinishLevel();
}

void StarChainManager::DoFinishLevel() {
    // A shortcut and the end of the tail can both arrive here; a second pass would start another
    // win wait.
    if (finishing_) return;
    finishing_ = true;
    if (ShowSimpleTutorial()) {
        UnsubscribeSwipeTutorial();
        if (showSimpleTutorial) showSimpleTutorial(false, true);
    }
    if (StarChainImage* image = levelImage.get()) image->Appear();
    // Real time: the win comes even while the game's time scale is 0.
    winWait_ = tween::TweenManager::Instance().DelayedCall(
        kWinWait,
        [] {
            if (Brodix::GameManager* game = Brodix::GameManager::instance()) {
                game->DoWin();
            } else {
                engine::Log::Error("the dot-to-dot picture is complete but no game manager takes the win");
            }
        },
        true);
    tween::TargetTweens::Bind(*winWait_, *this);
}

void StarChainManager::SkipLevel() {
    if (Brodix::GameManager* game = Brodix::GameManager::instance()) {
        // Set before DoWin, so both values are in place when the game manager takes the win after
        // the wait.
        game->starsCount = 3;
        game->skipUsed = true;
    }
    DoWin();
}

}  // namespace Sewing
