#pragma once
// The frame loop. Create one Engine (the executable, or a test fixture); it owns no window:
// the executable and the render module set SDL up, and the engine runs without SDL video too.
// Constructing or destroying an Engine clears every scene, object, routine, input state and
// the time (a fresh world for each test).
//
// exit() is safe from anywhere, with or without a live Engine: the engine's own states (scenes,
// objects, time, input, the log) are never destroyed, so nothing at exit depends on the order
// in which statics go. The scenes of an Engine that is never destroyed are not torn down at
// exit (no OnDestroy then); an Engine destroyed at exit clears the world as usual.
//
// One Step() is one frame:
//   pending scene load (asked between frames) -> time -> input (SDL events, scripts, injected
//   events) -> scene-loaded reports -> Start for new components -> fixed steps (accumulated
//   from the scaled delta; per step: beforeFixedStep hooks, FixedUpdate, afterFixedStep hooks
//   (physics), routines waiting for a fixed step) -> beforeUpdate hooks -> Update -> routines ->
//   LateUpdate ->
//   tween hooks -> render hooks -> end of frame (EndOfFrame waits, endOfFrame hooks, deferred
//   destroys, pending scene load, OnApplicationQuit after Application::Quit).
#include "platform/engine/Scene/Event.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine, or nullptr.
    static Engine* Current();

    void Step();
    // Steps until Application::Quit (or maxFrames frames when > 0). Paces to
    // Application::targetFrameRate() on the real clock; no pacing under a fixed frame step.
    void Run(int maxFrames = -1);
    bool quitDelivered() const { return quitDelivered_; }

    // Hooks the other modules register into.
    Event<> beforeFixedStep;
    Event<> afterFixedStep;  // the physics solver
    Event<> beforeUpdate;    // after the fixed steps, before any Update
    Event<> tweens;          // after LateUpdate
    Event<> render;
    Event<> endOfFrame;      // before the deferred destroys

    // Reads SDL's event queue into Input and Application. Does nothing unless SDL video is
    // initialised. Called by Step.
    static void PumpSdlEvents();

private:
    void FixedSteps(double scaledDelta);
    void DeliverQuit();
    static void ClearWorld();

    double accumulator_ = 0;
    bool quitDelivered_ = false;
};

}  // namespace engine
