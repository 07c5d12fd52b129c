#pragma once
// A scene component that shows part of the entity world, created and driven by the game root
// next to the controllers (only while the root runs Auto).
#include "platform/engine/Scene/Component.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace KestruneTools::ECSGame {

class ViewControllerBase : public engine::Component {
public:
    virtual void InitDefault() {}
    virtual void OnInited() {}
    virtual void OnUpdate() {}

    static GameRoot* root() { return GameRoot::instance.get(); }
    // A controller of the root, or nullptr.
    template <class T>
    static T* Get() {
        GameRoot* r = root();
        return r ? r->Get<T>() : nullptr;
    }
    template <class T>
    static T* GetViewController() {
        return GameRoot::instance->GetViewController<T>();
    }
};

}  // namespace KestruneTools::ECSGame
