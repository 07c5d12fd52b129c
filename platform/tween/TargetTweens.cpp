/*
 * Creates tweens that move, turn or scale a transform. The public methods choose a matching getter
 * and setter and pass them to OnTransform, which has the given manager create the tween, binds it
 * to the transform and returns it. Overloads taking Euler angles or a single scale number convert
 * their end value first and then call the main overload.
 */
#include "platform/tween/TargetTweens.h"

namespace tween {
namespace {

template <class T, class Get, class Set>
std::shared_ptr<Tweener<T>> OnTransform(engine::Transform& target, Get get, Set set, const T& end, float duration,
                                        TweenManager& manager) {
    engine::Transform* t = &target;  // only used while the link says the transform lives
    // The lambdas copy the raw pointer, which does not keep the transform alive. Bind must
    // therefore run before the tween is handed out.
    auto tween = manager.To<T>([t, get] { return (t->*get)(); }, [t, set](const T& v) { (t->*set)(v); }, end,
                               duration);
    TargetTweens::Bind(*tween, target);
    return tween;
}

// glm builds the quaternion from radians, so (0, 90, 0) becomes a quarter turn about y, with w and
// y near 0.707. The result is an orientation, not an amount of turning: 360 degrees describes the
// same one as 0.
glm::quat FromEuler(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }

}  // namespace

TargetTweens::Vec3Tween TargetTweens::Move(engine::Transform& target, const glm::vec3& end, float duration,
                                           TweenManager& manager) {
    return OnTransform<glm::vec3>(target, &engine::Transform::position, &engine::Transform::SetPosition, end,
                                  duration, manager);
}

// Getter and setter must come from the same space. Mixing local and world values would make a
// parented transform jump when the tween starts.
TargetTweens::Vec3Tween TargetTweens::MoveLocal(engine::Transform& target, const glm::vec3& end, float duration,
                                                TweenManager& manager) {
    return OnTransform<glm::vec3>(target, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition,
                                  end, duration, manager);
}

TargetTweens::QuatTween TargetTweens::Rotate(engine::Transform& target, const glm::vec3& eulerDegrees, float duration,
                                             TweenManager& manager) {
    return Rotate(target, FromEuler(eulerDegrees), duration, manager);
}

// The tweened value is a quaternion, not three separate angles.
TargetTweens::QuatTween TargetTweens::Rotate(engine::Transform& target, const glm::quat& end, float duration,
                                             TweenManager& manager) {
    return OnTransform<glm::quat>(target, &engine::Transform::rotation, &engine::Transform::SetRotation, end,
                                  duration, manager);
}

TargetTweens::QuatTween TargetTweens::RotateLocal(engine::Transform& target, const glm::vec3& eulerDegrees,
                                                  float duration, TweenManager& manager) {
    return RotateLocal(target, FromEuler(eulerDegrees), duration, manager);
}

TargetTweens::QuatTween TargetTweens::RotateLocal(engine::Transform& target, const glm::quat& end, float duration,
                                                  TweenManager& manager) {
    return OnTransform<glm::quat>(target, &engine::Transform::localRotation, &engine::Transform::SetLocalRotation,
                                  end, duration, manager);
}

TargetTweens::Vec3Tween TargetTweens::Scale(engine::Transform& target, const glm::vec3& end, float duration,
                                            TweenManager& manager) {
    return OnTransform<glm::vec3>(target, &engine::Transform::localScale, &engine::Transform::SetLocalScale, end,
                                  duration, manager);
}

// Sets all three axes to the same end, so proportions are not kept: with end 2, a scale of (1, 3,
// 1) finishes at (2, 2, 2).
TargetTweens::Vec3Tween TargetTweens::Scale(engine::Transform& target, float end, float duration,
                                            TweenManager& manager) {
    return Scale(target, glm::vec3(end), duration, manager);
}

}  // namespace tween
