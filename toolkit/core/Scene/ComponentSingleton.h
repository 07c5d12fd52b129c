#pragma once
// Base of services that create themselves on first use and live for the whole run:
// `class TouchesManager : public ComponentSingleton<TouchesManager>`. instance() (=
// EnsureExists) returns the live one, creating an object named after the class when there is
// none. The instance's top-level object survives scene loads. A second component of T created
// while one lives removes its own scene object and never becomes the instance. A derived class
// that overrides Awake or OnDestroy calls the base's first (and stops when Awake destroyed
// the duplicate: check `isDuplicate()`).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"

namespace KestruneTools {

template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T& instance() { return EnsureExists(); }

    static T& EnsureExists() {
        if (T* live = _instance.get()) return *live;
        engine::SceneObject& object = engine::SceneObject::Create(Utils::SimpleClassName<T>());
        T& created = object.AddComponent<T>();
        _instance = &created;
        return created;
    }

    // Live instance without creating one.
    static T* existing() { return _instance.get(); }

protected:
    bool isDuplicate() const { return duplicate_; }

    void Awake() override {
        T* live = _instance.get();
        if (live && live != this) {
            duplicate_ = true;
            engine::Destroy(&gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        engine::DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        if (_instance.rawPointer() == this) _instance.reset();
    }

private:
    inline static engine::Ref<T> _instance;
    bool duplicate_ = false;
};

}  // namespace KestruneTools
