#pragma once
// Building objects from templates, and copying live objects through their description.
//
// The whole tree is built while it is inactive: objects, transforms, components, fields and
// references first, then the top object takes its active flag from the description, so every
// component gets Awake (then OnEnable) with its fields and references already set, in object
// pre-order and component order; Start follows in the next frame as for any new component.
// An unknown component class, an unknown field or a value that does not fit is logged as an
// error and left out; the rest is built. Objects nest at most kMaxTemplateDepth levels (the top
// object is level 1); the children of an object at that level are left out with a logged error.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Template.h"

#include <concepts>

namespace engine {

class Scene;

inline constexpr int kMaxTemplateDepth = 64;

// Under `parent` (keeping the description's local position, rotation and scale), or at the top
// of the active scene. Null (logged) for a scene description or a description that is no
// object.
SceneObject* Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject* Instantiate(const TemplateAsset& source, Transform* parent = nullptr);
// A copy of `original` and its subtree; without a parent the copy stands at the top of the
// active scene at the original's world position and rotation.
SceneObject& Instantiate(SceneObject& original, Transform* parent = nullptr);
// The copy of `original`'s object; returns the copy's matching component.
template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(T& original, Transform* parent = nullptr);

// The top-level objects of a scene description, built into `scene` in their order.
void InstantiateScene(const Template& source, Scene& scene);

namespace detail {
// The copy's component that stands where `original` stands in its object.
Component* CopyOf(Component& original, SceneObject& copy);
}

template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(T& original, Transform* parent) {
    SceneObject& copy = Instantiate(original.gameObject(), parent);
    return dynamic_cast<T*>(detail::CopyOf(original, copy));
}

}  // namespace engine
