/*
 * Runs frames: Step calls the static subsystems and the hooks in a fixed order, and Run repeats
 * Step with pacing until a quit request or the frame limit. Scenes, input and time live in those
 * subsystems; the Engine object itself holds the leftover fixed-step time, the quit flag and the
 * hooks. g_current points to the newest engine.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Lifecycle.h"
#include "platform/engine/Scene/RoutineScheduler.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Time/Time.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    if (g_current) Log::Error("a second Engine was created; the newest one drives the frames");
    ClearWorld();
    Input::DisableSdlPointerSynthesis();
    g_current = this;
}

Engine::~Engine() {
    ClearWorld();
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

void Engine::ClearWorld() {
    RoutineScheduler::Reset();
    SceneManager::Reset();
    Lifecycle::Reset();
    Input::Reset();
    Time::Reset();
    Application::Reset();
}

void Engine::PumpSdlEvents() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Input::HandleSdlEvent(e);
}

// Turns frame time into whole steps and keeps the remainder. With a step of 0.02 and a cap of at
// least two, a frame of 0.05 runs two steps and carries 0.01 over. The step length is read once,
// so a change made inside a step counts from the next frame.
void Engine::FixedSteps(double scaledDelta) {
    accumulator_ += scaledDelta;
    const double step = Time::fixedDeltaTime();
    // A little slack so 1/60 s frames add up to whole 0.02 s steps despite rounding.
    const double slack = step * 1e-6;
    int steps = 0;
    while (accumulator_ + slack >= step) {
        if (steps == Time::maxFixedStepsPerFrame()) {
            accumulator_ = 0;  // drop the rest of a long frame rather than fall behind for ever
            break;
        }
        accumulator_ -= step;
        ++steps;
        Time::BeginFixedStep();
        beforeFixedStep.Invoke();
        Lifecycle::RunFixedUpdate();
        afterFixedStep.Invoke();
        RoutineScheduler::RunFixedStepPhase();
        Time::EndFixedStep();
    }
    // The slack can let a step run with marginally too little time, which leaves a tiny negative
    // remainder.
    if (accumulator_ < 0) accumulator_ = 0;
}

void Engine::Step() {
    SceneManager::ProcessPendingLoad();
    const double scaled = Time::BeginFrame();
    // This only queues input; Input::BeginFrame applies it and so has to come after.
    PumpSdlEvents();
    Input::BeginFrame();
    SceneManager::ReportLoadedScenes();
    Lifecycle::RunStarts();
    FixedSteps(scaled);
    beforeUpdate.Invoke();
    Lifecycle::RunUpdate();
    RoutineScheduler::RunFramePhase();
    Lifecycle::RunLateUpdate();
    tweens.Invoke();
    render.Invoke();
    RoutineScheduler::RunEndOfFramePhase();
    endOfFrame.Invoke();
    Lifecycle::ProcessDeferredDestroys();
    SceneManager::ProcessPendingLoad();
    if (Application::quitRequested()) DeliverQuit();
}

void Engine::DeliverQuit() {
    if (quitDelivered_) return;
    // Step and Run can both get here for the same quit, so the flag limits delivery to once per
    // engine.
    quitDelivered_ = true;
    Lifecycle::DeliverQuit();
}

void Engine::Run(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    auto next = Clock::now();
    while (!Application::quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        Step();
        ++frames;
        const int fps = Application::targetFrameRate();
        if (Time::fixedFrameDelta() > 0 || fps <= 0) continue;
        // Deadlines advance from the previous deadline, not from the current time, so oversleeping
        // does not add up: at 50 fps they fall at 20, 40 and 60 ms.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;  // running late: do not try to catch up
        }
    }
    DeliverQuit();
}

}  // namespace engine
