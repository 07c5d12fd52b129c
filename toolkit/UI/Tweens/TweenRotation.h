#pragma once
// Turns a transform between two local Euler angles (degrees) by the smoothstep of the progress
// (3p^2 - 2p^3, p clamped to 0..1).
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

#include <glm/vec3.hpp>

namespace KestruneTools::UI {

class TweenRotation : public TweenInTime {
public:
    using TweenInTime::OnProgress;  // OnProgress(): applies the current progress
    engine::Ref<engine::Transform> tgt;
    glm::vec3 angleStart{0.0f};
    glm::vec3 angleEnd{0.0f};

protected:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenRotation, (TweenInTime), (tgt, angleStart, angleEnd), (), ())
};

}  // namespace KestruneTools::UI
