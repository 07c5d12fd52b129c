#pragma once
// Spins a transform continuously while the tween plays: each frame adds angleSpeed (degrees per
// second about each axis) times the scaled frame time to its local Euler angles; the progress
// itself is not used.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/UI/Tweens/TweenInTime.h"

#include <glm/vec3.hpp>

namespace KestruneTools::UI {

class TransformRotation : public TweenInTime {
public:
    using TweenInTime::OnProgress;  // OnProgress(): applies the current progress
    engine::Ref<engine::Transform> tgt;
    glm::vec3 angleSpeed{0.0f};

protected:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TransformRotation, (TweenInTime), (tgt, angleSpeed), (), ())
};

}  // namespace KestruneTools::UI
