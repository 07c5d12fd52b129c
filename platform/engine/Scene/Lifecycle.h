#pragma once
// Internal: drives component callbacks, activation, Start and destruction for the engine.
// Game code uses SceneObject, Component and Destroy instead.
#include "platform/engine/Scene/Ref.h"

#include <vector>

namespace engine {

class Component;
class SceneObject;
class Scene;

class Lifecycle {
public:
    using Callback = void (Component::*)();

    // A component was attached to its object: register it, Awake/OnEnable when active.
    static void Attached(Component& c);
    static void Detached(Component& c);  // from the component's destructor

    // Brings the component's OnEnable/OnDisable in line with its state.
    static void RefreshEnabled(Component& c);
    // The object's activeSelf changed or it moved: recompute the subtree and call back.
    static void RefreshHierarchy(SceneObject& top);

    static void RequestDestroy(SceneObject& o);
    static void RequestDestroy(Component& c);
    static void DestroyNow(SceneObject& o);
    static void DestroyNow(Component& c);
    // Every object of the scene, callbacks included; the scene is left empty.
    static void DestroySceneObjects(Scene& scene);
    static void ProcessDeferredDestroys();

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void DeliverPause(bool paused);
    static void DeliverQuit();

    static void Reset();
    static int registeredCount();

private:
    static void Call(Component& c, Callback cb, const char* what);
    static void RunOnRegistered(Callback cb, const char* what);
    static void DestroyObjects(const std::vector<SceneObject*>& tops);
    static void Compact();
};

}  // namespace engine
