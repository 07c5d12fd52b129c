#include "platform/render/Animator.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace render {

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &clips[static_cast<std::size_t>(i)];
}

int Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::Play(std::string_view state, float normalizedTime) { return CrossFade(state, 0.0f, normalizedTime); }

bool Animator::CrossFade(std::string_view state, float fadeSeconds, float normalizedTime) {
    const int index = IndexOf(state);
    if (index < 0) {
        engine::Log::Error("Animator on '{0}': no state named '{1}'", gameObject().name(), state);
        return false;
    }
    const bool fade = fadeSeconds > 0.0f && std::isfinite(fadeSeconds) && current_.clip >= 0;
    previous_ = fade ? current_ : State{};
    fadeDuration_ = fade ? fadeSeconds : 0.0f;
    fadeElapsed_ = 0.0f;
    const float length = clips[static_cast<std::size_t>(index)].length;
    const float start = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    current_ = {index, length > 0.0f ? start * length : 0.0f};
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) return;
    // Clips may have been replaced since the states were set.
    const int count = static_cast<int>(clips.size());
    if (current_.clip >= count) current_ = {};
    if (previous_.clip >= count) previous_ = {};
    const float step = std::isfinite(speed) ? deltaTime * speed : 0.0f;
    if (current_.clip >= 0) current_.time += step;
    if (previous_.clip >= 0) {
        previous_.time += step;
        fadeElapsed_ += deltaTime;
        if (fadeElapsed_ >= fadeDuration_) previous_ = {};
    }
}

const AnimationClip* Animator::currentClip() const {
    if (current_.clip < 0 || current_.clip >= static_cast<int>(clips.size())) return nullptr;
    return &clips[static_cast<std::size_t>(current_.clip)];
}

float Animator::Normalized(const State& s) const {
    if (s.clip < 0 || s.clip >= static_cast<int>(clips.size())) return 1.0f;
    const float length = clips[static_cast<std::size_t>(s.clip)].length;
    return length > 0.0f ? s.time / length : 1.0f;
}

float Animator::normalizedTime() const { return Normalized(current_); }

float Animator::transitionProgress() const {
    if (!isInTransition() || !(fadeDuration_ > 0.0f)) return 1.0f;
    return fadeElapsed_ / fadeDuration_;
}

void Animator::OnEnable() {
    if (current_.clip < 0 && !clips.empty()) current_ = {0, 0.0f};
}

void Animator::Update() { Advance(engine::Time::deltaTime()); }

}  // namespace render
