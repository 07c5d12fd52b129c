/*
 * Drives what one dot shows through two tweens: lightTween scales the light object, and
 * numberLabelTween fades the label's alpha. Start shrinks the light to near nothing and finds its
 * sprites; SetLight and HideLight then each stop the running light tween and begin a two-stage
 * one. When the first stage completes, its callback stores the second in lightTween, so KillLight
 * reaches whichever stage is running. The callbacks hold Refs and test them, because a dot, light
 * or label may be gone by the time they run. Take colours the outgoing thread before the base
 * class links it.
 */
#include "game/Sewing/StarChain/StarChainHole.h"

#include "game/Sewing/StarChain/StarChainThreadLineRenderer.h"
#include "game/Sewing/StarChain/WorldLabel.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace Sewing {

namespace {
// The light's scale before it is first lit, so the first SetLight grows it from next to nothing.
constexpr float kDarkScale = 0.001f;

// Climbs the parents from t itself, so an object counts as below itself. HoleSprite relies on this
// to rule out the light's own sprite as well as its outline child.
bool Below(const engine::Transform& t, const engine::Transform& root) {
    for (const engine::Transform* p = &t; p; p = p->parent()) {
        if (p == &root) return true;
    }
    return false;
}
}  // namespace

engine::SceneObject* StarChainHole::lightDot() const { return lightDots.empty() ? nullptr : lightDots[0].get(); }

void StarChainHole::Awake() {
    // A dot belongs to no cloth part: the plain hole's search for one is skipped.
    if (WorldLabel* label = numberLabel.get()) label->gameObject().SetActive(false);
}

void StarChainHole::Start() {
    // The dot keeps its template scale (no hole-size factor).
    startScale = transform().localScale().x;
    if (randomRotation) {
        const float degrees = static_cast<float>(engine::Random::Range(0, 360));
        transform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, degrees))));
    }
    if (!showNumbers) {
        if (WorldLabel* label = numberLabel.get()) label->gameObject().SetActive(false);
    }
    // Only the sprite's object is switched off. The sprite stays cached, and SetHoleSpriteAlpha
    // goes on reading its colour to tint the light.
    if (render::SpriteRenderer* plain = HoleSprite()) plain->gameObject().SetActive(false);
    if (engine::SceneObject* light = lightDot()) {
        light->transform().SetLocalScale(glm::vec3(kDarkScale));
        lightSprite = engine::Ref<render::SpriteRenderer>(light->GetComponent<render::SpriteRenderer>());
        const auto& children = light->transform().children();
        // Without a child the outline reference stays empty, and SetHoleSpriteAlpha passes over
        // it.
        if (!children.empty()) {
            lightOutlineSprite =
                engine::Ref<render::SpriteRenderer>(children.front()->gameObject().GetComponent<render::SpriteRenderer>());
        }
    }
}

void StarChainHole::OnDestroy() {
    SewingHole::OnDestroy();
    KillLight();
    if (numberLabelTween) numberLabelTween->Kill();
}

// The search runs on first use and its result is kept; while nothing is found, each call searches
// again.
render::SpriteRenderer* StarChainHole::HoleSprite() {
    if (sprite) return sprite.get();
    // The first sprite below the dot that is not part of its light or its label.
    for (render::SpriteRenderer* s : gameObject().GetComponentsInChildren<render::SpriteRenderer>(true)) {
        bool light = false;
        for (const auto& dot : lightDots) light = light || (dot && Below(s->transform(), dot->transform()));
        // A sprite on the dot's own object is passed over too: Start deactivates the object of the
        // sprite found here, which would switch off the whole dot.
        if (light || &s->gameObject() == &gameObject()) continue;
        sprite = engine::Ref<render::SpriteRenderer>(s);
        break;
    }
    return sprite.get();
}

void StarChainHole::SetNumber(int value) {
    number = value;
    if (WorldLabel* label = numberLabel.get()) label->SetText(std::to_string(value));
}

void StarChainHole::KillLight() {
    if (lightTween) lightTween->Kill();
    lightTween.reset();
}

void StarChainHole::SetLight(float value, bool isRelative) {
    engine::SceneObject* light = lightDot();
    lightVisible = true;
    KillLight();
    // Values outside 0..1 are clamped. With the default scales 0.5 and 1.0, a relative 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75; an absolute value is used as it comes.
    if (isRelative) value = lightMinScale + std::clamp(value, 0.0f, 1.0f) * (lightMaxScale - lightMinScale);
    if (light) {
        light->SetActive(true);
        // Half a pulse lasts the delay plus a random part, 0.3 to 0.7 seconds with the defaults,
        // so dots lit together drift out of step. A threshold above the delay could make it
        // negative, hence the max with 0 below.
        const float half = lightScalePulseDelay +
                           engine::Random::Range(-lightScalePulseDelayThreshold, lightScalePulseDelayThreshold);
        // The far end of the pulse: a light at 0.75 swings between 0.75 and 0.825.
        const float pulse = value * lightScalePulse;
        engine::Ref<StarChainHole> self(this);
        engine::Ref<engine::SceneObject> lightRef(light);
        auto grow = tween::TargetTweens::Scale(light->transform(), glm::vec3(value), lightScaleDelay);
        grow->OnComplete([self, lightRef, pulse, half] {
            StarChainHole* dot = self.get();
            engine::SceneObject* l = lightRef.get();
            if (!dot || !l) return;
            auto beat = tween::TargetTweens::Scale(l->transform(), glm::vec3(pulse), std::max(0.0f, half));
            beat->SetLoops(-1, tween::LoopType::Yoyo);
            // The pulse has no end of its own, so it must replace the finished growth in
            // lightTween; otherwise KillLight could not stop it.
            dot->lightTween = beat;
        });
        lightTween = grow;
    }
    WorldLabel* label = numberLabel.get();
    // Tested on the label's own active flag, so re-aiming a lit dot does not make its number
    // blink.
    if (showNumbers && label && !label->gameObject().activeSelf()) {
        label->gameObject().SetActive(true);
        label->color.a = 0.0f;
        FadeLabel(1.0f, lightScaleDelay, false);
    }
}

void StarChainHole::HideLight() {
    // A repeated call would multiply the scale by lightHideScaleUp again and restart the movement.
    if (!lightVisible) return;
    lightVisible = false;
    KillLight();
    if (engine::SceneObject* light = lightDot()) {
        // Read after KillLight, so the swell starts from wherever growth or pulse had got to: 0.75
        // becomes 0.975 with the default factor 1.3.
        const glm::vec3 swell = light->transform().localScale() * lightHideScaleUp;
        const float down = lightHideScaleDownDelay;
        engine::Ref<StarChainHole> self(this);
        engine::Ref<engine::SceneObject> lightRef(light);
        auto up = tween::TargetTweens::Scale(light->transform(), swell, lightHideScaleUpDelay);
        up->OnComplete([self, lightRef, down] {
            StarChainHole* dot = self.get();
            engine::SceneObject* l = lightRef.get();
            if (!dot || !l) return;
            auto shrink = tween::TargetTweens::Scale(l->transform(), glm::vec3(0.0f), down);
            shrink->OnComplete([lightRef] {
                if (engine::SceneObject* o = lightRef.get()) o->SetActive(false);
            });
            dot->lightTween = shrink;
        });
        lightTween = up;
    }
    if (showNumbers) {
        if (WorldLabel* label = numberLabel.get()) {
            label->gameObject().SetActive(true);
            // The number fades during the swell and is gone first: 0.5 seconds by default, against
            // 0.3 + 0.5 = 0.8 for the light.
            FadeLabel(0.0f, lightHideScaleDownDelay, true);
        }
    }
}

// Stops the previous fade first, so two fades do not write the label's colour at once. The new one
// starts from the colour the label has now.
void StarChainHole::FadeLabel(float to, float duration, bool deactivateAtEnd) {
    if (numberLabelTween) numberLabelTween->Kill();
    WorldLabel* label = numberLabel.get();
    if (!label) return;
    engine::Ref<WorldLabel> ref(label);
    auto t = tween::TargetTweens::Fade(
        *label, [ref] { return ref ? ref->color : render::Color::White(); },
        [ref](const render::Color& c) {
            if (ref) ref->color = c;
        },
        to, duration);
    if (deactivateAtEnd) {
        t->OnComplete([ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
    }
    numberLabelTween = t;
}

void StarChainHole::SetHoleSpriteAlpha(float value) {
    render::SpriteRenderer* plain = HoleSprite();
    // Without a plain sprite the light is tinted white. Only red, green and blue are taken from
    // this colour; the alpha comes from the argument.
    const render::Color base = plain ? plain->color : render::Color::White();
    if (plain) plain->color.a = value;
    const render::Color tinted{base.r, base.g, base.b, value};
    if (render::SpriteRenderer* s = lightSprite.get()) s->color = tinted;
    if (render::SpriteRenderer* s = lightOutlineSprite.get()) s->color = tinted;
}

void StarChainHole::SetNumberColor(const render::Color& color) {
    // Replaces the alpha as well, so a colour with alpha 0 makes the number invisible.
    if (WorldLabel* label = numberLabel.get()) label->color = color;
}

void StarChainHole::Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine, SewingHole* prev) {
    // The thread's colour is fixed by the dot it starts at: the last dot, whose arriving
    // thread is still the active one, leaves it as its own start dot coloured it.
    if (currentLine && currentLine != prevLine) {
        // A thread drawn by another kind of renderer keeps its colour.
        if (auto* r = dynamic_cast<StarChainThreadLineRenderer*>(currentLine->sewingLineRenderer())) {
            r->SetColor(startColor, endColor);
        }
    }
    SewingHole::Take(prevLine, currentLine, prev);
}

glm::vec3 StarChainHole::Position() const { return transform().position(); }

}  // namespace Sewing
