#pragma once
// engine::Ref<T>: a weak handle to a SceneObject or a Component (any class derived from
// engine::Object). It reads empty once the object has really been destroyed (end of the frame
// after Destroy, or DestroyImmediate), so a stored Ref never dangles. Cheap to copy.
//   Ref<Foo> foo = &comp;  if (foo) foo->Bar();  Foo* p = foo.get();  // nullptr when gone
// Dereferencing an empty Ref throws MissingReference (the engine logs it where it catches it).
#include "platform/engine/Scene/Object.h"

#include <compare>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    MissingReference() : std::runtime_error("the object behind a Ref has been destroyed or was never set") {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->life();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : life_(other.lifeToken()), ptr_(other.rawPointer()) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p) throw MissingReference();
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }

    // Set and then destroyed reads as empty, like never set.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    // The shared liveness flag (null for a Ref never set); used to bind callbacks to an owner.
    const std::shared_ptr<const ObjectLife>& lifeToken() const { return life_; }
    T* rawPointer() const { return ptr_; }

private:
    std::shared_ptr<const ObjectLife> life_;
    T* ptr_ = nullptr;
};

// Dynamic cast that keeps the liveness flag: empty when the object is gone or not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
