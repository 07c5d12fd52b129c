/*
 * Keeps the delay in a static, which can be set and read before any component exists, and has a
 * component spend it in Update.
 */
#include "toolkit/DebugTools/Performance/DebugSleeps.h"

#include "platform/engine/Scene/SceneObject.h"

#include <chrono>
#include <thread>

namespace KestruneTools::DebugTools {

void DebugSleeps::SetSleepMS(int ms) {
    if (ms > kMaxSleepMS) {
        engine::Log::Error("debug sleep {0} ms is above {1} ms; using {1} ms", ms, kMaxSleepMS);
        ms = kMaxSleepMS;
    }
    _sleepMS = ms;
    // One instance is enough: later calls only change the static that it reads each frame.
    if (_sleepMS > 0 && !instance()) engine::SceneObject::Create("DebugSleeps").AddComponent<DebugSleeps>();
}

void DebugSleeps::Awake() {
    ComponentHasInstance::Awake();
    engine::DontDestroyOnLoad(&gameObject());
}

void DebugSleeps::Update() {
    if (_sleepMS > 0) std::this_thread::sleep_for(std::chrono::milliseconds(_sleepMS));
}

}  // namespace KestruneTools::DebugTools
