/*
 * Subscribes to beforeUpdate while enabled, with hooked_ preventing a second subscription when
 * OnEnable repeats.
 */
#include "toolkit/DebugTools/Performance/CPUTimeMeasuringFirstComponent.h"

#include "platform/engine/Engine.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"

namespace KestruneTools::DebugTools {

void CPUTimeMeasuringFirstComponent::OnEnable() {
    engine::Engine* e = engine::Engine::Current();
    if (!e || hooked_) return;
    hook_ = e->beforeUpdate.Add(engine::Ref<engine::Component>(this),
                                [] { PerformanceBudgetManager::instance().OnFirstScriptStartedFrame(); });
    hooked_ = true;
}

void CPUTimeMeasuringFirstComponent::OnDisable() {
    // The engine may already be gone here; the flag is cleared regardless, so a later enable
    // subscribes again.
    if (engine::Engine* e = engine::Engine::Current(); e && hooked_) e->beforeUpdate.Remove(hook_);
    hooked_ = false;
}

}  // namespace KestruneTools::DebugTools
