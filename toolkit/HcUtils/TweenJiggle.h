#pragma once
// Moves `target` out along `jiggle` and back with the tween's progress (a ping-pong of the
// progress between 0 and 1; with `easeOut` the progress is first eased by sin(p x pi / 2)),
// from the position it had when the tween was created.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

#include <glm/vec3.hpp>

namespace HcUtils {

class TweenJiggle : public KestruneTools::UI::TweenInTime {
public:
    engine::Ref<engine::Transform> target;
    glm::vec3 jiggle{0.0f};  // offset at the top of the jiggle
    glm::vec3 startPosition{0.0f};
    bool easeOut = false;

protected:
    void Awake() override;
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenJiggle, (KestruneTools::UI::TweenInTime), (target, jiggle, easeOut), (), ())
};

}  // namespace HcUtils
