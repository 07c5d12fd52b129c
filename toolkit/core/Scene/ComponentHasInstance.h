#pragma once
// Base of scene components that exist once in a loaded scene and publish themselves:
// `class Windows : public ComponentHasInstance<Windows>`. instance() is the component of T
// created or enabled last; it reads nullptr once that component has been destroyed. A derived
// class that overrides Awake or OnEnable calls the base's first.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"

namespace KestruneTools {

template <class T>
class ComponentHasInstance : public engine::Component {
public:
    static T* instance() { return instance_.get(); }

    // Activates or deactivates the instance's scene object. Needs a live instance; without one
    // the call is logged as an error and does nothing.
    static void Show(bool show) {
        if (T* i = instance()) {
            i->gameObject().SetActive(show);
        } else {
            engine::Log::Error("{0}.Show({1}) without an instance", Utils::SimpleClassName<T>(), show);
        }
    }

protected:
    void Awake() override { Publish(); }
    void OnEnable() override { Publish(); }

private:
    // A component whose destruction was already asked for (a duplicate removing itself) is
    // never published, so instance() keeps the one that stays.
    void Publish() {
        if (IsDestroying() || gameObject().IsDestroying()) return;
        instance_ = static_cast<T*>(this);
    }

    inline static engine::Ref<T> instance_;
};

}  // namespace KestruneTools
