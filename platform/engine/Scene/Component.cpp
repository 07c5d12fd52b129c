/*
 * Passes a component's requests on to their owners: name and transform to its object, enabling to
 * Lifecycle, routines to RoutineScheduler. object_ starts as null and is used unchecked, so name,
 * transform and StartRoutine need a component already attached to an object.
 */
#include "platform/engine/Scene/Component.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Lifecycle.h"
#include "platform/engine/Scene/RoutineScheduler.h"

namespace engine {

Component::~Component() { Lifecycle::Detached(*this); }

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Changed before the refresh, so that isActiveAndEnabled already gives the new answer there.
    enabled_ = enabled;
    Lifecycle::RefreshEnabled(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy() || IsDestroying()) {
        Log::Error("routine not started: '{0}' is inactive or being destroyed", name());
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

}  // namespace engine
