#pragma once
// The typed root a game derives its own root class from: class MyRoot : public
// GameRootT<MyRoot>. Its instance is published (as T) before the root's creation step runs.
// Public controller pointers described on T (BOOST_DESCRIBE_CLASS) are filled at each world
// initialisation with the controller whose class is exactly the pointee class.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace KestruneTools::ECSGame {

template <class T>
class GameRootT : public GameRoot {
public:
    static engine::Ref<T> instance;

    const reflect::TypeInfo& GetTSelf() const override { return reflect::TypeOf<T>(); }
    void* GetSelfAsT() override { return static_cast<T*>(this); }

protected:
    void Awake() override {
        instance = static_cast<T*>(this);
        GameRoot::Awake();
    }
};

template <class T>
engine::Ref<T> GameRootT<T>::instance;

}  // namespace KestruneTools::ECSGame
