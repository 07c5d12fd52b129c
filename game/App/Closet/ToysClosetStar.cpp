/*
 * Lands a closet star's full visual, either at once or as a fall made of three tweens that run
 * side by side for the same duration. isLocked clears when the landing starts and isActive is set
 * when it ends, so a star in flight is neither locked nor active. Only the end of the move tween
 * lands the star; the scale and fade tweens carry no completion of their own.
 */
#include "game/App/Closet/ToysClosetStar.h"

#include "game/App/Closet/IToysClosetHost.h"
#include "platform/tween/TargetTweens.h"

namespace Brodix {

void ToysClosetStar::Awake() {
    // Only x is kept, so the landing tween ends at a uniform scale. It has to be read before the
    // animated Unlock overwrites the visual's scale.
    if (activeStar) startScale = activeStar->transform().localScale().x;
}

tween::TweenPtr ToysClosetStar::Unlock(bool forced, std::function<void()> onUnlockComplete) {
    isLocked = false;
    render::SpriteRenderer* full = activeStar.get();
    if (!full) {
        // Nothing to animate: the star lands at once, as an animated landing would end.
        isActive = true;
        if (forced) return nullptr;
        if (IToysClosetHost* host = IToysClosetHost::current()) host->UpdateStarsCounter(true, true, true);
        if (onUnlockComplete) onUnlockComplete();
        return nullptr;
    }
    full->gameObject().SetActive(true);
    engine::Transform& t = full->transform();
    if (forced) {
        full->color = render::Color::White();
        t.SetLocalPosition(glm::vec3(0.0f));
        isActive = true;
        return nullptr;
    }
    // Start pose: transparent, displaced along z and enlarged. With the defaults the star goes
    // from z 1 to 0 and from scale 1.5 to startScale in 0.5 seconds.
    full->color = render::Color{1.0f, 1.0f, 1.0f, 0.0f};
    t.SetLocalPosition({0.0f, 0.0f, zOoffset});
    t.SetLocalScale(glm::vec3(scale));

    auto move = tween::TargetTweens::MoveLocal(t, glm::vec3(0.0f), moveDuration);
    move->SetEase(moveEase);
    scaleTween_ = tween::TargetTweens::Scale(t, startScale, moveDuration);
    alphaTween_ = tween::TargetTweens::Fade(
        *full, [full] { return full->color; }, [full](const render::Color& c) { full->color = c; }, 1.0f,
        moveDuration);
    alphaTween_->SetEase(alphaEase);
    // The move is bound to the star's visual; the star itself is checked again in case only
    // the star component went.
    engine::Ref<ToysClosetStar> self = this;
    move->OnComplete([self, done = std::move(onUnlockComplete)] {
        ToysClosetStar* star = self.get();
        if (!star) return;
        if (render::ParticleSystem* ps = star->particles.get()) {
            ps->gameObject().SetActive(true);
            ps->Play();
        }
        star->isActive = true;
        if (IToysClosetHost* host = IToysClosetHost::current()) host->UpdateStarsCounter(true, true, true);
        // The star is checked a second time because the counter update runs outside code that may
        // have removed it.
        if (done && self) done();
    });
    return move;
}

void ToysClosetStar::EnableStar() {
    if (unactiveStar) unactiveStar->gameObject().SetActive(true);
}

void ToysClosetStar::DisableStar() {
    if (unactiveStar) unactiveStar->gameObject().SetActive(false);
    if (activeStar) activeStar->gameObject().SetActive(false);
}

}  // namespace Brodix
