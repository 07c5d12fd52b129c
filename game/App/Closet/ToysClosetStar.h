#pragma once
// One of a closet toy's three stars: locked (only the empty visual shows while enabled),
// landing (the full visual falls from `zOoffset` towards the shelf, shrinking from `scale` to
// its start size and fading in) and active. A landing that ends plays the particles, marks the
// star active, updates the closet's counter from the shown stars (pulse, floor unlock when
// enough) and runs the completion. Its tweens are bound to the star and end with it.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace Brodix {

class ToysClosetStar : public engine::Component {
public:
    // Values of the template.
    engine::Ref<render::SpriteRenderer> activeStar;    // the full star
    engine::Ref<render::SpriteRenderer> unactiveStar;  // the empty star
    engine::Ref<render::ParticleSystem> particles;     // played when it lands
    float moveDuration = 0.5f;
    tween::Ease moveEase = tween::Ease::InCubic;
    float zOoffset = 1.0f;
    tween::Ease alphaEase = tween::Ease::InCubic;
    float scale = 1.5f;

    // State.
    bool isActive = false;  // landed
    bool isLocked = true;
    float startScale = 1.0f;  // the full visual's scale x at creation

    // Clears isLocked and shows the full visual. Forced: white, at local 0, active at once (no
    // callback; returns null). Animated: returns the running move tween, whose end lands it.
    tween::TweenPtr Unlock(bool forced, std::function<void()> onUnlockComplete = {});
    // The empty visual shows.
    void EnableStar();
    // Both visuals hide.
    void DisableStar();

protected:
    void Awake() override;

private:
    tween::TweenPtr alphaTween_, scaleTween_;

    BOOST_DESCRIBE_CLASS(ToysClosetStar, (),
                         (activeStar, unactiveStar, particles, moveDuration, moveEase, zOoffset, alphaEase, scale), (),
                         ())
};

}  // namespace Brodix
