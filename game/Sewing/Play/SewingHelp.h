#pragma once
// The level's hint helper: it owns the hint order of holes and the comet that flies along it.
// When a spent hint rebuilds the level, the screen flow calls BeginHelp on the new level
// before its first frame, and the level becomes a guided retry:
//   locked    every untaken hole but the start can no longer be taken (0.5 s of game time);
//   showing   the comet flies from hint hole to hint hole, pulsing the next one as it arrives
//             (GameConfig.useCometInHints), or the hint holes pulse once each, 0.4 s apart;
//   guided    the hint holes become takeable one at a time in order, each pulsing until taken;
//   tightening once every hint hole is taken the helper pulls the thread tight every physics
//             step (at tightPower) until the level ends.
// Holes outside the hint order stay locked for the rest of the retry.
//
// Ownership: the routines and tweens of the retry belong to this component and end with it
// (a restart or a level change never calls into a destroyed level); instance() reads empty
// once the helper is gone. The comet's object (`mover`) is shown exactly while `visible`.
// The route (`_waypoints`) must be created after this component (it builds its curve at its
// own creation from the waypoints this helper hands it at creation).
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Sewing {
class SewingHole;
}

namespace Brodix {

class WaypointCircuit;
class WayPointControl;

class SewingHelp : public KestruneTools::ComponentHasInstance<SewingHelp> {
public:
    // --- Level template ---------------------------------------------------------------------
    std::vector<engine::Ref<Sewing::SewingHole>> holesOrder;  // entry 0: where the first thread starts
    engine::Ref<WaypointCircuit> _waypoints;                  // the comet's route
    engine::Ref<WayPointControl> mover;                       // the comet
    bool visible = false;                                     // comet shown (applied every late frame)
    float timeMove = 3.0f;           // seconds for the whole order when the speed is computed
    float speed = 20.0f;             // fixed comet speed without useCalculateSpeed
    bool useCalculateSpeed = true;
    float tightPower = 1.5f;         // tightening power once every hint hole is taken

    // --- State ------------------------------------------------------------------------------
    bool pulseHole = false;  // waiting for the current hint hole to be taken
    int holeIndex = 1;       // the current hint hole (during the flight: the next to pulse)
    float calculateSpeed = 0.0f;

    bool Tighting() const { return tighting_; }
    void SetTighting(bool on) { tighting_ = on; }
    const std::vector<engine::Ref<Sewing::SewingHole>>& HolesOrder() const { return holesOrder; }

    // Starts the guided retry (see above). Called once on a freshly built level, before its
    // first frame; the H developer key calls it too.
    void BeginHelp();
    // The current hint hole; null when holeIndex is outside the order.
    Sewing::SewingHole* GetCurrentHole() const;
    // Every hint hole is taken.
    bool CheckTakensHoles() const;
    float CalculateSpeed() const;
    void SetSpeed(float value);
    void NextHole();
    void EndHole();
    void PulseHole(int index);
    void BeginPulseCurrentHole();
    void PulseCurrentHole();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    engine::Routine LateBeginHelp();
    engine::Routine HoleWave();
    Sewing::SewingHole* HoleAt(int index) const;

    bool tighting_ = false;

    BOOST_DESCRIBE_CLASS(SewingHelp, (),
                         (holesOrder, _waypoints, mover, visible, timeMove, speed, useCalculateSpeed, tightPower),
                         (), ())
};

}  // namespace Brodix
