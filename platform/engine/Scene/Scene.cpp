/*
 * Keeps a scene's objects in two lists: objects_ owns them all, while roots_ holds plain pointers
 * to the top-level ones in order. Creating an object enters it in both, and moving a subtree
 * transfers ownership without touching either scene's roots_.
 */
#include "platform/engine/Scene/Scene.h"

#include "platform/engine/Scene/Lifecycle.h"
#include "platform/engine/Scene/SceneObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { Lifecycle::DestroySceneObjects(*this); }

SceneObject& Scene::CreateObject(std::string name) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this));
    SceneObject& o = *owned;
    objects_.push_back(std::move(owned));
    roots_.push_back(&o);
    return o;
}

void Scene::AddRoot(SceneObject* object, int index) {
    // With three roots, index 3 inserts at the end, while -1 or 4 appends.
    if (index < 0 || index > static_cast<int>(roots_.size())) {
        roots_.push_back(object);
    } else {
        roots_.insert(roots_.begin() + index, object);
    }
}

void Scene::RemoveRoot(SceneObject* object) { std::erase(roots_, object); }

void Scene::MoveSubtree(SceneObject* top, Scene& target) {
    if (&target == this) return;
    std::vector<SceneObject*> all{top};
    // The list grows as children are found, so it is walked by index; iterators would not survive
    // the growth.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Transform* c : all[i]->transform().children()) all.push_back(&c->gameObject());
    }
    for (SceneObject* o : all) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == o; });
        // An object this scene does not own is passed over and keeps its scene_.
        if (it == objects_.end()) continue;
        target.objects_.push_back(std::move(*it));
        objects_.erase(it);
        o->scene_ = &target;
    }
}

}  // namespace engine
