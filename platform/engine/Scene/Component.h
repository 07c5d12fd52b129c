#pragma once
// Base of every scene component. The engine calls the virtual callbacks in this order:
//  - Awake: when the component is added to an object that is active in the hierarchy (inside
//    AddComponent), otherwise at the object's first activation. Once per component.
//  - OnEnable: right after Awake, and each time the component becomes active and enabled.
//  - Start: once, at the start of the first frame after the one the component was created in
//    (before that frame's fixed steps and Update), when it is active and enabled; a component
//    that is not yet gets Start in the first frame's start phase after it becomes so.
//    FixedUpdate, Update and LateUpdate reach only started components.
//  - Update every frame, LateUpdate after all per-frame work and routines, FixedUpdate on each
//    fixed step (before the physics solver).
//  - OnDisable when the component or its object stops being active and enabled; OnDestroy when
//    it is destroyed (OnDisable first when it was enabled). OnDestroy only for components that
//    had their Awake.
//  - OnApplicationPause(bool) and OnApplicationQuit reach every awake component of an active
//    object.
// An exception thrown by a callback is logged as an error; the engine carries on.
//
// Routines: a component owns the routines it starts. They end (destroyed, never resumed) when
// the component is destroyed (from the Destroy call on) or its object stops being active in the
// hierarchy. Disabling only the component leaves them running, as on the phone engine.
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/Routine.h"

#include <string>

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. Refused (logged, invalid handle) when the
    // object is not active in the hierarchy or the component is being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable called and OnDisable not yet
    bool started_ = false;
    bool isTransform_ = false;
    int registryIndex_ = -1;
    int createdFrame_ = 0;
};

}  // namespace engine

// Callers of Component.h get the whole object model (Transform.h brings SceneObject.h).
#include "platform/engine/Scene/Transform.h"
