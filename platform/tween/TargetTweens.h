#pragma once
// Tweens on scene objects. Each one is bound to its target: the target is the key for
// TweenManager::Kill(target), and once the target is destroyed the tween ends quietly (no
// callback runs into a dead object). Transform tweens are keyed by the Transform; colour and
// fade tweens by the owner passed in (a renderer, an image...), whose colour they reach
// through a getter/setter pair.
//
//   TargetTweens::Move(obj.transform(), {0, 0, 0}, 0.5f)->OnComplete(...);
//   TargetTweens::Fade(image, [&] { return image.color; }, [&](auto c) { image.color = c; }, 0.0f, 1.0f);
//   tweens.Kill(&obj.transform());
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Transform.h"
#include "platform/tween/TweenManager.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <type_traits>

namespace tween {

class TargetTweens {
public:
    using Vec3Tween = std::shared_ptr<Tweener<glm::vec3>>;
    using QuatTween = std::shared_ptr<Tweener<glm::quat>>;

    // World and local position.
    static Vec3Tween Move(engine::Transform& target, const glm::vec3& end, float duration,
                          TweenManager& manager = TweenManager::Instance());
    static Vec3Tween MoveLocal(engine::Transform& target, const glm::vec3& end, float duration,
                               TweenManager& manager = TweenManager::Instance());
    // World and local rotation, to Euler angles in degrees or to a quaternion; the rotation
    // turns the short way between the start and the end orientation.
    static QuatTween Rotate(engine::Transform& target, const glm::vec3& eulerDegrees, float duration,
                            TweenManager& manager = TweenManager::Instance());
    static QuatTween Rotate(engine::Transform& target, const glm::quat& end, float duration,
                            TweenManager& manager = TweenManager::Instance());
    static QuatTween RotateLocal(engine::Transform& target, const glm::vec3& eulerDegrees, float duration,
                                 TweenManager& manager = TweenManager::Instance());
    static QuatTween RotateLocal(engine::Transform& target, const glm::quat& end, float duration,
                                 TweenManager& manager = TweenManager::Instance());
    // Local scale, per axis or the same on all three.
    static Vec3Tween Scale(engine::Transform& target, const glm::vec3& end, float duration,
                           TweenManager& manager = TweenManager::Instance());
    static Vec3Tween Scale(engine::Transform& target, float end, float duration,
                           TweenManager& manager = TweenManager::Instance());

    // The colour of `owner` to `end`.
    template <class Owner, class C>
    static std::shared_ptr<Tweener<C>> Color(Owner& owner, std::type_identity_t<std::function<C()>> getColor,
                                             std::type_identity_t<std::function<void(const C&)>> setColor, C end,
                                             float duration, TweenManager& manager = TweenManager::Instance()) {
        auto t = manager.To<C>(std::move(getColor), std::move(setColor), end, duration);
        Bind(*t, owner);
        return t;
    }
    // The alpha of `owner`'s colour to `alpha`.
    template <class Owner, class Get, class Set>
    static std::shared_ptr<Tweener<float>> Fade(Owner& owner, Get getColor, Set setColor, float alpha, float duration,
                                                TweenManager& manager = TweenManager::Instance()) {
        auto t = manager.Fade(std::move(getColor), std::move(setColor), alpha, duration);
        Bind(*t, owner);
        return t;
    }

    // Makes `owner` the tween's target and ends the tween quietly once it is destroyed. Any
    // engine object (scene object or component) can be an owner.
    template <class Owner>
        requires std::is_base_of_v<engine::Object, Owner>
    static Tween& Bind(Tween& tween, Owner& owner) {
        std::weak_ptr<const engine::ObjectLife> life = engine::Ref<Owner>(owner).lifeToken();
        tween.SetTarget(&owner);
        tween.SetLink([life] {
            auto alive = life.lock();
            return alive && alive->alive;
        });
        return tween;
    }
};

}  // namespace tween
