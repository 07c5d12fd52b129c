#pragma once
// The light dot of a hole in an ordered-holes level. The mode's manager lights the next holes of
// the order with dots that shrink with their distance in the order (SetLight) and puts a dot
// out once its hole is captured (HideLight).
//
// A lit dot grows (or shrinks) to its scale over lightScaleDelay and then pulses endlessly
// between that scale and lightScalePulse times it; each call draws its own pulse time, so
// neighbouring lights do not pulse in step. Re-aiming a lit dot drops its pulse at once.
//
// Ownership: the dot (lightDots[0]) is an object of the level template, normally a child of the
// hole; when the template leaves lightDots empty the first sprite below the lighter's object is
// taken. The light's tweens are bound to the dot and to this component: they end with either.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace tween {
class Tween;
}

namespace Sewing {

class HoleLighter : public engine::Component {
public:
    // --- Level template -------------------------------------------------------------------
    std::vector<engine::Ref<engine::SceneObject>> lightDots;       // [0] the light dot
    std::vector<engine::Ref<engine::SceneObject>> lightSpaceDots;  // not used by this light
    float lightScaleDelay = 0.2f;                // seconds to reach a new scale
    float lightScalePulseDelay = 0.5f;           // seconds of one half of the pulse
    float lightScalePulseDelayThreshold = 0.2f;  // random spread of the pulse time
    float lightScalePulse = 1.2f;                // pulse factor on the scale
    float lightMaxScale = 0.9f;                  // top of the relative scale range
    float lightMinScale = 0.3f;                  // bottom of the relative scale range
    float lightHideScaleUp = 1.2f;               // swell before the light goes out
    float lightHideScaleUpDelay = 0.01f;
    float lightHideScaleDownDelay = 0.3f;
    bool randomRotation = false;  // not used by this light
    bool isSpaceTheme = false;    // not used by this light
    int number = 0;               // not used by this light
    float startScale = 0.2f;      // the dot's scale at creation

    // --- State ----------------------------------------------------------------------------
    bool lightVisible = false;                  // shown or growing
    std::shared_ptr<tween::Tween> lightTween;   // the running scale animation (grow or pulse)
    std::shared_ptr<tween::Tween> numberLabelTween;  // not used by this light

    const std::vector<engine::Ref<engine::SceneObject>>& dotsSprites() const { return lightDots; }
    // World position of the lighter's object.
    virtual glm::vec3 Position() const;
    // The light dot; null when the lighter has none (logged once).
    engine::SceneObject* Dot();

    // Lights the dot at `value` (with isRelative: lightMinScale + clamp(value, 0, 1) x the range).
    void SetLight(float value, bool isRelative);
    // Swells the dot briefly, shrinks it to nothing and deactivates it; nothing when unlit.
    void HideLight();
    // The scale the light grows to (last SetLight), for tests and the manager.
    float targetScale() const { return target_; }
    // The pulse has begun since the last SetLight.
    bool pulsing() const { return pulsing_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopLight();
    void StartPulse(float value);

    float target_ = 0.0f;
    bool pulsing_ = false;
    bool reportedMissing_ = false;

    BOOST_DESCRIBE_CLASS(HoleLighter, (),
                         (lightDots, lightSpaceDots, lightScaleDelay, lightScalePulseDelay,
                          lightScalePulseDelayThreshold, lightScalePulse, lightMaxScale, lightMinScale,
                          lightHideScaleUp, lightHideScaleUpDelay, lightHideScaleDownDelay, randomRotation,
                          isSpaceTheme, number, startScale),
                         (), ())
};

}  // namespace Sewing
