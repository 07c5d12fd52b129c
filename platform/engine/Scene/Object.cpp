/*
 * Keeps the liveness flag that Refs read, passes destruction requests for non-null pointers to
 * Lifecycle, and moves whole object trees into the kept scene.
 */
#include "platform/engine/Scene/Object.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Lifecycle.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Scene/SceneObject.h"

namespace engine {

Object::Object() : life_(std::make_shared<ObjectLife>()), lifeView_(life_) {}

// Refs share ownership of the flag, so it outlives the object and their get() returns null from
// here on.
Object::~Object() { life_->alive = false; }

void Destroy(SceneObject* object) {
    if (object) Lifecycle::RequestDestroy(*object);
}
void Destroy(Component* component) {
    if (component) Lifecycle::RequestDestroy(*component);
}
void DestroyImmediate(SceneObject* object) {
    if (object) Lifecycle::DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Lifecycle::DestroyNow(*component);
}

void DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject& top = object->transform().root().gameObject();
    Scene& kept = SceneManager::keptScene();
    Scene* from = top.scene();
    // An object already kept would otherwise be removed and added again for nothing.
    if (from == &kept || !from) return;
    from->RemoveRoot(&top);
    from->MoveSubtree(&top, kept);
    kept.AddRoot(&top);
}

}  // namespace engine
