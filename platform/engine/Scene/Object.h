#pragma once
// Base of everything that lives in a scene: scene objects and their components.
//
// Lifetime: `Destroy` only marks an object; the real destruction (OnDisable, OnDestroy, memory
// released) happens at the end of the frame. Until then the object stays fully usable and
// `Ref`s to it still resolve; they read empty from the real destruction on. `IsDestroying()`
// tells whether destruction was requested. From the moment `Destroy` is called the object gets
// no more Update/LateUpdate/FixedUpdate and its routines are ended.
#include <memory>

namespace engine {

class SceneObject;
class Component;

// Shared liveness flag: the object clears it when it goes away; every Ref holds it.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once Destroy/DestroyImmediate was requested (the object may still exist).
    bool IsDestroying() const { return destroyRequested_; }
    const std::shared_ptr<const ObjectLife>& life() const { return lifeView_; }

private:
    friend class Lifecycle;
    std::shared_ptr<ObjectLife> life_;
    std::shared_ptr<const ObjectLife> lifeView_;
    bool destroyRequested_ = false;
};

// Deferred to the end of the current frame (children go with their object). Safe to call twice.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Right now, callbacks included. For tests and tools; never from inside the object's own code.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);
// Moves the object's top-level ancestor (with its subtree) into the kept-objects area, which
// survives scene loads.
void DontDestroyOnLoad(SceneObject* object);

}  // namespace engine
