/*
 * Subscribes to the tween hook while enabled; the callback uses existing() and does nothing when
 * there is no manager, where the first measuring point calls instance().
 */
#include "toolkit/DebugTools/Performance/CPUTimeMeasuringLastComponent.h"

#include "platform/engine/Engine.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"

namespace KestruneTools::DebugTools {

void CPUTimeMeasuringLastComponent::OnEnable() {
    engine::Engine* e = engine::Engine::Current();
    if (!e || hooked_) return;
    hook_ = e->tweens.Add(engine::Ref<engine::Component>(this), [] {
        if (PerformanceBudgetManager* m = PerformanceBudgetManager::existing()) m->OnLastScriptFinishedFrame();
    });
    hooked_ = true;
}

void CPUTimeMeasuringLastComponent::OnDisable() {
    // Removal needs both a current engine and an earlier subscription.
    if (engine::Engine* e = engine::Engine::Current(); e && hooked_) e->tweens.Remove(hook_);
    hooked_ = false;
}

}  // namespace KestruneTools::DebugTools
