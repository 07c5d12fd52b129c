#pragma once
// Turns `target` at `rotation` degrees per second about each axis (game time) while the tween
// runs; the tween's progress is not used.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

#include <glm/vec3.hpp>

namespace HcUtils {

class TweenSpinning : public KestruneTools::UI::TweenInTime {
public:
    engine::Ref<engine::Transform> target;
    glm::vec3 rotation{0.0f};  // degrees per second

protected:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenSpinning, (KestruneTools::UI::TweenInTime), (target, rotation), (), ())
};

}  // namespace HcUtils
