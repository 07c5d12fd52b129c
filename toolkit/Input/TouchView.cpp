/*
 * Runs a marker's life from Appear to its return to the pool. Disappear plays the closing clip and
 * starts a routine that waits for its length, or finishes at once when there is nothing to wait
 * for. Both ways end in Finish, which deactivates the marker and hands it back to TouchesView.
 * Appear cancels a pending wait, so a marker can be shown again halfway through.
 */
#include "toolkit/Input/TouchView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/Input/TouchSettings.h"
#include "toolkit/Input/TouchesView.h"

#include <map>

namespace KestruneTools {
namespace {

std::shared_ptr<render::Texture> LoadMarkerSprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<render::Texture>> loaded;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::shared_ptr<render::Texture> texture;
    if (const auto path = engine::Resources::PathOf(name, ".png")) texture = render::Texture::Load(path->string());
    if (!texture) engine::Log::Error("touch marker: the sprite \"{0}\" could not be loaded", name);
    // A failed load is stored as null too, so a missing sprite is tried and logged once, not each
    // time a marker is enabled.
    loaded.emplace(name, texture);
    return texture;
}

void SetPic(const engine::Ref<ui::Image>& image, const std::string& sprite) {
    // An empty name or a failed load leaves the image's current picture in place.
    if (!image || sprite.empty()) return;
    if (auto texture = LoadMarkerSprite(sprite)) image->sprite.texture = std::move(texture);
}

}  // namespace

render::Camera* TouchView::UiCamera() const {
    TouchesView* view = TouchesView::instance();
    return view ? view->uiCamera.get() : nullptr;
}

void TouchView::SetScreenPos(glm::vec2 screen) {
    screenPos_ = screen;
    // Looked up on first use and kept while the reference holds, so later calls skip the search.
    if (!parentRect_) {
        if (engine::Transform* parent = transform().parent()) parentRect_ = ui::RectTransform::Of(parent->gameObject());
    }
    // Without a parent rectangle the raw screen point serves as the local position.
    glm::vec2 local = screen;
    if (ui::RectTransform* parent = parentRect_.get()) parent->ScreenPointToLocalPoint(screen, UiCamera(), local);
    transform().SetLocalPosition({local.x, local.y, 0.0f});
}

void TouchView::SetTargetWorldPos(const glm::vec3& world) {
    render::Camera* camera = UiCamera();
    if (!camera) camera = render::Camera::main();
    if (!camera) {
        engine::Log::Error("TouchView.targetWorldPos needs a camera");
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    SetScreenPos({screen.x, screen.y});
}

bool TouchView::Play(const std::string& clip) {
    render::Animator* a = anim.get();
    // False tells Disappear that there is no clip to wait for.
    if (!a || clip.empty() || !a->HasState(clip)) return false;
    return a->Play(clip);
}

void TouchView::Appear() {
    // Without this the old wait would run out and deactivate a marker that is in use again.
    if (disappearing_.valid()) {
        StopRoutine(disappearing_);
        disappearing_ = {};
    }
    gameObject().SetActive(true);
    Play(appear);
}

void TouchView::Disappear() {
    float seconds = 0.0f;
    if (Play(disappear)) {
        // `anim` can be used unchecked here because Play returned true, which it does only with an
        // animator present.
        if (const render::AnimationClip* clip = anim->FindClip(disappear)) seconds = clip->length;
    }
    // An inactive marker or a clip without length finishes right away; a clip of 0.5 seconds
    // delays Finish by 0.5 real seconds.
    if (!gameObject().activeInHierarchy() || !(seconds > 0.0f)) {
        Finish();
        return;
    }
    disappearing_ = StartRoutine(Disappearing(seconds));
}

engine::Routine TouchView::Disappearing(float seconds) {
    engine::RoutineWait wait = engine::WaitRealSeconds(seconds);  // named: see AsyncUtils.h
    co_await wait;
    // Cleared before Finish, so a later Appear does not try to stop a routine that is already
    // done.
    disappearing_ = {};
    Finish();
}

void TouchView::Finish() {
    gameObject().SetActive(false);
    if (TouchesView* view = TouchesView::instance()) view->ReturnToPool(*this);
}

void TouchView::OnEnable() {
    const TouchSettings& s = TouchSettings::instance();
    SetPic(picPressed, s.picPressed);
    SetPic(picNotPressed, s.picNormal);
}

void TouchView::Update() {
    if (!isTapping) return;
    render::Animator* a = anim.get();
    if (!a) return;
    const render::AnimationClip* clip = a->currentClip();
    // A looping clip counts as playing for good, any other until its normalized time reaches 1.
    const bool playing = clip && (clip->loop || a->normalizedTime() < 1.0f);
    if (!playing) Play(idle);
}

}  // namespace KestruneTools
