#pragma once
// One numbered dot of a dot-to-dot picture: a hole (SewingHole) that belongs to no cloth part,
// shows a light while it is among the next dots to reach, shows its number (with showNumbers)
// while lit, and colours the thread that leaves it.
//
// The dot's objects: its plain hole sprite (`sprite`, hidden before the first frame, so a dot
// shows only its light), the light dot (lightDots[0]; its sprite is the light and its first
// child's sprite the light's outline) and the number label. The dot owns its light and label
// tweens; they end with the dot.
//
// Light: dark -> lit (SetLight: grows to its scale over lightScaleDelay, then pulses endlessly)
// -> out (HideLight: swells, shrinks to nothing and is deactivated).
#include "game/Sewing/Play/SewingHole.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Color.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace render {
class SpriteRenderer;
}

namespace Sewing {

class WorldLabel;

class StarChainHole : public SewingHole {
public:
    float activeRadius = 0.22f;  // capture radius once the dot is the next one of the chain
    engine::Ref<WorldLabel> numberLabel;
    bool isLast = false;  // reaching this dot ends the chain
    render::Color startColor{0.0f, 0.0f, 0.0f, 0.0f};  // colour of the thread leaving this dot
    render::Color endColor{0.0f, 0.0f, 0.0f, 0.0f};    // handed on with startColor; no effect
    std::vector<engine::Ref<engine::SceneObject>> lightDots;
    std::vector<engine::Ref<engine::SceneObject>> lightSpaceDots;  // not used
    float lightScaleDelay = 1.0f;
    float lightScalePulseDelay = 0.5f;
    float lightScalePulseDelayThreshold = 0.2f;
    float lightScalePulse = 1.1f;
    float lightMaxScale = 1.0f;
    float lightMinScale = 0.5f;
    float lightHideScaleUp = 1.3f;
    float lightHideScaleUpDelay = 0.3f;
    float lightHideScaleDownDelay = 0.5f;
    bool randomRotation = false;
    bool isSpaceTheme = false;  // not used
    bool showNumbers = false;

    // --- State ------------------------------------------------------------------------------
    int number = 0;
    bool lightVisible = false;
    std::shared_ptr<tween::Tween> lightTween;
    std::shared_ptr<tween::Tween> numberLabelTween;
    engine::Ref<render::SpriteRenderer> lightSprite;
    engine::Ref<render::SpriteRenderer> lightOutlineSprite;

    bool _showNumbers() const { return showNumbers; }
    const std::vector<engine::Ref<engine::SceneObject>>& dotsSprites() const { return lightDots; }
    engine::SceneObject* lightDot() const;

    // Stores the number and writes it into the label as decimal text.
    void SetNumber(int value);
    // Lights the dot at `value` (with isRelative, value 0..1 maps onto lightMinScale ..
    // lightMaxScale); a dot re-aimed while it pulses drops the pulse and moves to the new
    // scale. The label fades in once, when it is not shown yet.
    void SetLight(float value, bool isRelative);
    // Nothing for a dark dot.
    void HideLight();
    // The plain sprite keeps its colour with this alpha; the light and its outline take the
    // plain sprite's colour with this alpha.
    void SetHoleSpriteAlpha(float value);
    void SetNumberColor(const render::Color& color);
    void ApplyActiveRadius() { radius = activeRadius; }

    // The dot is taken: its start line is prevLine, its end line currentLine; the thread
    // leaving it (currentLine, when it is another stitch than prevLine) takes startColor;
    // then the plain hole's linking.
    void Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine, SewingHole* prevHole) override;
    // The dot's world position, z included.
    glm::vec3 Position() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    render::SpriteRenderer* HoleSprite();
    void KillLight();
    void FadeLabel(float to, float duration, bool deactivateAtEnd);

    BOOST_DESCRIBE_CLASS(StarChainHole, (SewingHole),
                         (activeRadius, numberLabel, isLast, startColor, endColor, lightDots, lightSpaceDots,
                          lightScaleDelay, lightScalePulseDelay, lightScalePulseDelayThreshold, lightScalePulse,
                          lightMaxScale, lightMinScale, lightHideScaleUp, lightHideScaleUpDelay,
                          lightHideScaleDownDelay, randomRotation, isSpaceTheme, showNumbers),
                         (), ())
};

}  // namespace Sewing
