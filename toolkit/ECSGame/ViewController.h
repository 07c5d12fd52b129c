#pragma once
// A view controller class with its own instance: class MyView : public ViewController<MyView>.
// Register it with RegisterViewController<MyView>(registry, "Full.Name") so that the root
// finds it and its EnsureInstance.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/ViewControllerBase.h"

#include <string>

namespace KestruneTools::ECSGame {

template <class T>
class ViewController : public ViewControllerBase {
public:
    // The most recently constructed T (nullptr once it is destroyed).
    static T* instance() {
        ViewController* p = instance_.get();
        return p ? static_cast<T*>(p) : nullptr;
    }
    static void SetInstance(T* value) { instance_ = value; }

    // The instance, else the first T on the root's object or below it, else a new object
    // named after T under the root's "ViewControllers" child.
    static T* EnsureInstance();

protected:
    ViewController() { instance_ = this; }

private:
    static engine::Ref<ViewController> instance_;
};

template <class T>
engine::Ref<ViewController<T>> ViewController<T>::instance_;

namespace detail {
inline void ResetLocal(engine::Transform& t) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale({1, 1, 1});
}
}  // namespace detail

template <class T>
T* ViewController<T>::EnsureInstance() {
    if (T* current = instance(); current && !current->gameObject().IsDestroying()) return current;
    GameRoot& root = *GameRoot::instance;
    if (T* found = root.gameObject().template GetComponentInChildren<T>()) {
        instance_ = found;
        return found;
    }
    engine::Transform* holder = root.transform().Find("ViewControllers");
    if (!holder) {
        holder = &engine::SceneObject::Create("ViewControllers", &root.transform()).transform();
        detail::ResetLocal(*holder);
    }
    engine::SceneObject& object = engine::SceneObject::Create(reflect::TypeOf<T>().Name(), holder);
    detail::ResetLocal(object.transform());
    T& view = object.AddComponent<T>();
    instance_ = &view;
    return &view;
}

// Registers ViewController<T> (abstract, with EnsureInstance) and T itself.
template <class T>
reflect::TypeBuilder<T> RegisterViewController(reflect::Registry& registry, const std::string& fullName) {
    registry.Class<ViewController<T>>("KestruneTools.ECSGame.ViewController<" + fullName + ">")
        .template Base<ViewControllerBase>()
        .Abstract()
        .StaticMethod("EnsureInstance", []() -> ViewControllerBase* { return ViewController<T>::EnsureInstance(); });
    return registry.Class<T>(fullName).template Base<ViewController<T>>();
}

}  // namespace KestruneTools::ECSGame
