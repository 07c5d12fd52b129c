/*
 * Runs the guided retry as a chain of hand-overs. BeginHelp locks the holes and starts a routine,
 * which either launches the comet, whose events call NextHole and EndHole, or plays the pulse
 * wave. Both ways end by setting pulseHole, after which LateUpdate polls the current hole and
 * moves on when it is taken. Once the whole order is taken, FixedUpdate does the tightening.
 * holeIndex is shared by the flight and the guided stage, so the flight has to reset it before
 * handing over.
 */
#include "game/Sewing/Play/SewingHelp.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/ISewingNeedle.h"
#include "game/Sewing/Route/WayPointControl.h"
#include "game/Sewing/Route/WaypointCircuit.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Input/Shortcuts.h"

#include <glm/geometric.hpp>

namespace Brodix {

namespace {
// Seconds of game time: the locked wait before the order is shown, and the pulse wave's beat.
constexpr float kStartWait = 0.5f;
constexpr float kWaveBeat = 0.4f;
}  // namespace

void SewingHelp::Awake() {
    ComponentHasInstance<SewingHelp>::Awake();
    for (std::size_t i = 0; i < holesOrder.size(); ++i) {
        if (!holesOrder[i]) engine::Log::Error("hint order of {0}: entry {1} names no hole", name(), i);
    }
    if (holesOrder.size() < 2) engine::Log::Error("hint order of {0} has {1} holes: a hint needs two or more", name(), holesOrder.size());
    // The comet flies through the hint holes: the route takes them as its waypoints before it
    // builds its curve.
    if (WaypointCircuit* route = _waypoints.get()) {
        route->_waypointList._items.clear();
        for (const auto& hole : holesOrder) {
            // An empty entry still takes its place in the list, so waypoint numbers keep matching
            // holesOrder.
            route->_waypointList._items.emplace_back(hole ? &hole->transform() : nullptr);
        }
    }
}

void SewingHelp::Start() {
    if (WayPointControl* comet = mover.get()) {
        engine::Ref<SewingHelp> self(this);
        // The handlers hold a Ref, not a raw pointer, so an event that arrives after the helper is
        // gone does nothing.
        comet->NextPoint.Add(self, [self] {
            if (SewingHelp* help = self.get()) help->NextHole();
        });
        comet->EndPoint.Add(self, [self] {
            if (SewingHelp* help = self.get()) help->EndHole();
        });
    }
    SetSpeed(useCalculateSpeed ? CalculateSpeed() : speed);
}

Sewing::SewingHole* SewingHelp::HoleAt(int index) const {
    if (index < 0 || index >= static_cast<int>(holesOrder.size())) return nullptr;
    return holesOrder[static_cast<std::size_t>(index)].get();
}

Sewing::SewingHole* SewingHelp::GetCurrentHole() const { return HoleAt(holeIndex); }

bool SewingHelp::CheckTakensHoles() const {
    for (const auto& ref : holesOrder) {
        // Entries that no longer exist are passed over, in line with PulseCurrentHole, so a lost
        // hole cannot hold back the tightening.
        if (ref && !ref->IsTaken()) return false;
    }
    return true;
}

float SewingHelp::CalculateSpeed() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < holesOrder.size(); ++i) {
        const Sewing::SewingHole* a = holesOrder[i - 1].get();
        const Sewing::SewingHole* b = holesOrder[i].get();
        // Sums the straight gaps between neighbouring holes. Gaps of 4 and 5 units with timeMove 3
        // give 9 / 3 = 3 units per second.
        if (a && b) length += glm::distance(a->transform().localPosition(), b->transform().localPosition());
    }
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // values, before the division.
    if (!(timeMove > 0.0f)) {
        engine::Log::Error("hint helper {0}: timeMove {1} is not positive, the comet flies at {2}", name(), timeMove, speed);
        return speed;
    }
    return length / timeMove;
}

void SewingHelp::SetSpeed(float value) {
    calculateSpeed = value;
    if (WayPointControl* comet = mover.get()) comet->SetSpeedMover(value);
}

void SewingHelp::BeginHelp() {
    // A second call (the developer key) starts the retry over instead of running two.
    StopAllRoutines();
    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    if (!manager) {
        engine::Log::Error("hint helper {0}: no sewing manager, the guided retry does not start", name());
        return;
    }
    // Starts at 1, so the first hole in the manager's list keeps its state and the thread has
    // somewhere to begin.
    for (std::size_t i = 1; i < manager->holes.size(); ++i) {
        Sewing::SewingHole* hole = manager->holes[i].get();
        if (hole && !hole->IsTaken()) hole->SetCanBeTaked(false);
    }
    StartRoutine(LateBeginHelp());
}

engine::Routine SewingHelp::LateBeginHelp() {
    const bool comet = GameConfig::Current().useCometInHints && mover;
    if (comet) {
        // The comet is placed on the first hole before visible is set, so it does not show up
        // elsewhere first. LateUpdate does the actual showing.
        if (const Sewing::SewingHole* first = HoleAt(0)) mover->transform().SetPosition(first->transform().position());
        visible = true;
    }
    co_await engine::WaitSeconds(kStartWait);
    if (comet) {
        // The flight starts at entry 0, so the first hole to pulse on arrival is entry 1.
        holeIndex = 1;
        // The comet is tested again because it may have gone during the wait. When the flight
        // begins, this routine ends and the comet's events carry the retry on.
        if (mover && mover->BeginMove()) co_return;
        // A route the comet cannot fly (fewer than two hint holes): the holes are shown by the
        // pulse wave instead, so the level stays playable.
        visible = false;
    }
    co_await HoleWave();
}

engine::Routine SewingHelp::HoleWave() {
    for (int i = 1; i < static_cast<int>(holesOrder.size()); ++i) {
        Sewing::SewingHole* hole = HoleAt(i);
        // A skipped hole costs no beat. With three untaken holes the pulses come at 0, 0.4 and 0.8
        // s, and the guided stage starts at 1.6 s, counting the extra beat after the loop.
        if (!hole || hole->IsTaken()) continue;
        hole->PulseOnce();
        co_await engine::WaitSeconds(kWaveBeat);
    }
    co_await engine::WaitSeconds(kWaveBeat);
    if (Sewing::SewingManager* manager = Sewing::SewingManager::instance()) manager->useHelpMagnetDistance = true;
    // From here LateUpdate watches the current hole; the routine has no more to do.
    pulseHole = true;
    BeginPulseCurrentHole();
}

void SewingHelp::NextHole() {
    // Pulse first, then advance: until the increment, holeIndex names the hole the comet has just
    // reached.
    PulseHole(holeIndex);
    ++holeIndex;
}

void SewingHelp::EndHole() {
    // The flight has moved the index along the order, so guiding starts again from the first hole
    // after the start.
    holeIndex = 1;
    pulseHole = true;
    visible = false;
    BeginPulseCurrentHole();
}

void SewingHelp::PulseHole(int index) {
    Sewing::SewingHole* hole = HoleAt(index);
    if (hole && !hole->IsTaken()) hole->PulseOnce();
}

void SewingHelp::BeginPulseCurrentHole() {
    Sewing::SewingHole* hole = GetCurrentHole();
    if (!hole) return;
    // This undoes the lock from BeginHelp for this one hole; later holes stay locked until their
    // turn.
    hole->SetCanBeTaked(true);
    hole->BeginPulse(true);
}

// Called every late frame while pulseHole is set, and moves at most one hole further per call, so
// holes already taken are passed one frame at a time.
void SewingHelp::PulseCurrentHole() {
    Sewing::SewingHole* hole = GetCurrentHole();
    // A hint hole that no longer exists counts as passed, so the retry cannot stall on it.
    if (hole && !hole->IsTaken()) return;
    if (hole) hole->StopPulse();
    ++holeIndex;
    // Checks the whole order, entry 0 included, not just the index. With three holes, taking entry
    // 1 leaves this false; taking entry 2 makes it true, and holeIndex becomes 3, which ends the
    // polling below.
    tighting_ = CheckTakensHoles();
    if (tighting_) {
        if (Sewing::SewingLineConfig* config = Sewing::SewingLineConfig::instance()) config->tightManualValue = tightPower;
    }
    if (holeIndex >= 0 && holeIndex < static_cast<int>(holesOrder.size())) {
        BeginPulseCurrentHole();
    } else {
        pulseHole = false;
    }
}

void SewingHelp::LateUpdate() {
    if (pulseHole) PulseCurrentHole();
    if (WayPointControl* comet = mover.get()) {
        // Switches the object only when its state differs from visible, so SetActive is not called
        // every frame.
        if (comet->gameObject().activeSelf() != visible) comet->gameObject().SetActive(visible);
    }
    if (engine::Shortcuts::Pressed(SDLK_h)) BeginHelp();
}

void SewingHelp::FixedUpdate() {
    if (!tighting_) return;
    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    // Pulling ends as soon as the manager reports the level finished, though tighting_ stays set.
    if (!manager || manager->isFinished) return;
    if (Sewing::ISewingNeedle* needle = manager->sewingNeedle()) needle->TryPullTight();
}

}  // namespace Brodix
