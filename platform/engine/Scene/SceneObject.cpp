/*
 * Creates scene objects, hands them their components, changes their active flag and layer, and
 * finds them by name or path. The constructor and AddComponent both go through Attach, which
 * stores the component before Lifecycle hears of it. Lookups walk the loaded scenes in order and
 * return the first match that is active in the hierarchy.
 */
#include "platform/engine/Scene/SceneObject.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Lifecycle.h"
#include "platform/engine/Scene/Scene.h"
#include "platform/engine/Scene/SceneManager.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    // The Transform is attached before anything else can be, so it holds index 0, and code that
    // walks the other components can start at 1.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->isTransform_ = true;
    Attach(std::move(t));
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : SceneManager::GetActiveScene();
    SceneObject& o = scene.CreateObject(std::move(name));
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The reference outlives the move because the component stays at its heap address, even if
    // components_ grows later.
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    Lifecycle::Attached(c);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::RefreshHierarchy(*this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("object '{0}': layer {1} is outside 0..{2}, left at {3}", name_, layer, kLayerCount - 1, layer_);
        return;
    }
    layer_ = layer;
}

Component* SceneObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (Scene* scene : SceneManager::loadedScenes()) {
        for (SceneObject* root : scene->rootObjects()) {
            if (slash == std::string_view::npos) {
                // By name anywhere in the hierarchy, active objects only.
                std::vector<SceneObject*> stack{root};
                while (!stack.empty()) {
                    SceneObject* o = stack.back();
                    stack.pop_back();
                    // Skipping an inactive object skips its subtree too, as its children are never
                    // pushed.
                    if (!o->activeInHierarchy()) continue;
                    if (o->name() == nameOrPath) return o;
                    const auto& ch = o->transform().children();
                    // Pushed in reverse so that the first child is popped first, giving
                    // depth-first hierarchy order.
                    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
                }
            } else if (root->name() == first) {
                // For "a/b/c" the root "a" is asked for "b/c"; a miss or an inactive target moves
                // on to the next root named "a".
                Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
                if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace engine
