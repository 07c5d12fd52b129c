#pragma once
// The owner of a callback that may run later: a level, a window or a button that can be
// destroyed before the SDK answers. A token made from an engine object (or a Ref to one)
// reads dead from the moment Destroy is called on that object (as its routines end then), and
// stays so; a default token has no owner and is always alive (for callers that capture
// nothing that can die).
//   LivenessToken owner = this;  ...  if (owner.alive()) Run();
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/Ref.h"

#include <concepts>
#include <memory>

namespace services {

class LivenessToken {
public:
    LivenessToken() = default;
    template <class T>
        requires std::derived_from<T, engine::Object>
    LivenessToken(T* owner)
        : life_(owner ? owner->life() : nullptr), object_(owner), bound_(true) {}
    template <class T>
    LivenessToken(const engine::Ref<T>& owner)
        : life_(owner.lifeToken()), object_(owner.rawPointer()), bound_(true) {}

    // True without an owner, else while the owner lives and no destruction was asked for. A
    // token bound to a null object or an empty Ref is dead from the start.
    bool alive() const {
        if (!bound_) return true;
        // The pointer is read only while the shared flag says the object still exists.
        return life_ && life_->alive && object_ && !object_->IsDestroying();
    }
    bool bound() const { return bound_; }

private:
    std::shared_ptr<const engine::ObjectLife> life_;
    const engine::Object* object_ = nullptr;
    bool bound_ = false;
};

}  // namespace services
