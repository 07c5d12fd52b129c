#pragma once
// A collectible star (no level logic shows or counts it): its model skews back and forth
// without end, appears with a fade and an overshooting grow, disappears with a fade and a
// shrink, and is taken once (Take, for whatever touches it). Its tweens end with it.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/tween/Ease.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace render {
class MeshRenderer;
class ParticleSystem;
}  // namespace render

namespace Sewing {

class SewingStar : public engine::Component {
public:
    engine::Ref<render::ParticleSystem> _takeParticles;
    engine::Ref<render::ParticleSystem> _glowParticles;
    engine::Ref<render::MeshRenderer> model;
    float disapperaDuration = 0.7f;
    float appearScale = 1.2f;
    float appearDuration = 0.7f;
    tween::Ease appearEase = tween::Ease::OutBack;
    float apperaBackDuration = 0.2f;
    tween::Ease appearBackEase = tween::Ease::InOutQuad;
    float skewAngle = 10.0f;
    float skewDuration = 1.0f;
    tween::Ease skewEase = tween::Ease::InOutSine;
    int index = 0;
    bool visible = false;
    bool isTaked = false;
    glm::vec3 _startModelPosition{0.0f};

    void Show();
    void Hide();
    // Something reached the star: taken once, with the take particles.
    void Take();

protected:
    void Awake() override;

private:
    void FadeAndShrink(bool deactivateAfter);

    BOOST_DESCRIBE_CLASS(SewingStar, (),
                         (_takeParticles, _glowParticles, model, disapperaDuration, appearScale, appearDuration,
                          appearEase, apperaBackDuration, appearBackEase, skewAngle, skewDuration, skewEase, index),
                         (), ())
};

}  // namespace Sewing
