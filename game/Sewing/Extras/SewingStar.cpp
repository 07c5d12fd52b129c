/*
 * Runs a star's life as tweens on its model. Awake starts the endless skew and then deactivates
 * the object, Show activates it and plays the entrance, and Hide and Take share FadeAndShrink for
 * the exit. Hide ends with the object inactive, while Take leaves it active and latches isTaked.
 */
#include "game/Sewing/Extras/SewingStar.h"

#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TargetTweens.h"

namespace Sewing {

namespace {
// The fade works through this getter and the setter below; both check the Ref, so a lost model
// reads as white and ignores writes.
auto ModelColor(engine::Ref<render::MeshRenderer> ref) {
    return [ref] { return ref ? ref->color : render::Color::White(); };
}
auto SetModelColor(engine::Ref<render::MeshRenderer> ref) {
    return [ref](const render::Color& c) {
        if (ref) ref->color = c;
    };
}
}  // namespace

void SewingStar::Awake() {
    if (render::MeshRenderer* m = model.get()) {
        engine::Transform& t = m->transform();
        // The first half-swing leads into the loop: with skewAngle 10 and skewDuration 1 it turns
        // to about (3.3, 190, 5) degrees in 0.5 s.
        auto skew = tween::TargetTweens::RotateLocal(t, glm::vec3(skewAngle / 3.0f, skewAngle + 180.0f, skewAngle / 2.0f),
                                                     skewDuration * 0.5f);
        skew->SetEase(skewEase);
        skew->OnComplete([ref = engine::Ref<engine::Transform>(&t), this_ = engine::Ref<SewingStar>(this)] {
            SewingStar* star = this_.get();
            engine::Transform* tr = ref.get();
            if (!star || !tr) return;
            auto loop = tween::TargetTweens::RotateLocal(
                *tr, glm::vec3(-star->skewAngle / 3.0f, 180.0f - star->skewAngle, -star->skewAngle / 2.0f),
                star->skewDuration * 0.5f);
            // Yoyo runs between the first swing's end and this target, so at skewAngle 10 the y
            // angle goes 190, 170, 190 without a jump.
            loop->SetEase(star->skewEase).SetLoops(-1, tween::LoopType::Yoyo);
        });
        _startModelPosition = t.localPosition();
    }
    gameObject().SetActive(false);
}

void SewingStar::Show() {
    visible = true;
    gameObject().SetActive(true);
    if (render::MeshRenderer* m = model.get()) {
        engine::Ref<render::MeshRenderer> ref(m);
        m->color = render::Color(1.0f, 1.0f, 1.0f, 0.0f);
        tween::TargetTweens::Fade(*m, ModelColor(ref), SetModelColor(ref), 1.0f, appearDuration);
        m->transform().SetLocalScale(glm::vec3(0.001f));
        auto grow = tween::TweenManager::Instance().NewSequence();
        // With the default values the scale goes from 0.001 to 1.2 in 0.7 s, then settles to 1 in
        // 0.2 s; the fade ends together with the first step.
        grow->Append(tween::TargetTweens::Scale(m->transform(), appearScale, appearDuration)->SetEase(appearEase).shared_from_this());
        grow->Append(tween::TargetTweens::Scale(m->transform(), 1.0f, apperaBackDuration)->SetEase(appearBackEase).shared_from_this());
        tween::TargetTweens::Bind(*grow, m->transform());
    }
    if (render::ParticleSystem* glow = _glowParticles.get()) glow->Play();
}

void SewingStar::FadeAndShrink(bool deactivateAfter) {
    render::MeshRenderer* m = model.get();
    if (!m) {
        // With no model there is no shrink to wait for, so the deactivation happens at once.
        if (deactivateAfter) gameObject().SetActive(false);
        return;
    }
    engine::Ref<render::MeshRenderer> ref(m);
    tween::TargetTweens::Fade(*m, ModelColor(ref), SetModelColor(ref), 0.0f, disapperaDuration);
    auto shrink = tween::TargetTweens::Scale(m->transform(), 0.0f, disapperaDuration);
    shrink->SetEase(appearEase);
    if (deactivateAfter) {
        // Deactivation waits for the shrink to complete, so the exit stays visible until its end.
        shrink->OnComplete([self = engine::Ref<SewingStar>(this)] {
            if (SewingStar* star = self.get()) star->gameObject().SetActive(false);
        });
    }
}

void SewingStar::Hide() {
    visible = false;
    FadeAndShrink(true);
    if (render::ParticleSystem* glow = _glowParticles.get()) glow->Stop();
}

void SewingStar::Take() {
    // The latch keeps a second touch from replaying the particles and the exit.
    if (isTaked) return;
    isTaked = true;
    visible = false;
    if (render::ParticleSystem* take = _takeParticles.get()) take->Play();
    if (render::ParticleSystem* glow = _glowParticles.get()) glow->Stop();
    FadeAndShrink(false);
}

}  // namespace Sewing
