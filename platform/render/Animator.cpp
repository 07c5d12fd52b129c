/*
 * Runs a small state machine over clips and writes the current clip's curve values into scene
 * objects. Each step takes pending triggers, drops states whose clip index no longer exists, moves
 * the clocks and then applies the curves, so a state entered by a trigger shows in the same step.
 * A fade only keeps the old state's clock and the progress running, as curves are written from the
 * current state alone. States refer to clips by index, which is why that index is checked again
 * wherever the public clip list may have changed.
 */
#include "platform/render/Animator.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace render {

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &clips[static_cast<std::size_t>(i)];
}

int Animator::IndexOf(std::string_view name) const {
    // The first clip wins when several share a name.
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
    // Without a current state or a finite, positive duration there is nothing to fade, and
    // previous_ is reset, which also ends a running fade. A new fade started during another one
    // keeps just the latest state as the old side.
    const bool fade = fadeSeconds > 0.0f && std::isfinite(fadeSeconds) && current_.clip >= 0;
    previous_ = fade ? current_ : State{};
    fadeDuration_ = fade ? fadeSeconds : 0.0f;
    fadeElapsed_ = 0.0f;
    const float length = clips[static_cast<std::size_t>(index)].length;
    const float start = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // This must follow the copy into previous_. A start of 0.25 in a clip of 4 seconds gives a
    // time of 1 second.
    current_ = {index, length > 0.0f ? start * length : 0.0f};
    return true;
}

namespace {

float EvaluateKeys(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The scan needs keys in time order, and nothing here sorts them. Where two keys share a time,
    // the earlier one is read at that exact time: keys (0, 0), (1, 5), (1, 8), (2, 10) give 5 at t
    // = 1, whereas AnimationCurve::Evaluate would give 8.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span > 0.0f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

// The float named by a dotted path inside an object of `type`; null when there is none.
float* FloatField(const reflect::TypeInfo& type, void* object, std::string_view path) {
    // Only the first segment is resolved at this level: "color.a" splits into head "color" and
    // rest "a". Without a dot the whole path is the head and rest stays empty.
    const std::size_t dot = path.find('.');
    const std::string_view head = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    void* owner = object;
    const reflect::Field* f = type.FindField(head, &owner);
    if (!f) return nullptr;
    void* slot = f->Address(owner);
    const reflect::TypeInfo& ft = f->Type();
    // The end of the path must be exactly a float, since the caller writes through the returned
    // pointer.
    if (rest.empty()) return &ft == &reflect::TypeOf<float>() ? static_cast<float*>(slot) : nullptr;
    // Vector components are found by their offset from the first float, and size keeps "z" from
    // matching on a vec2.
    auto component = [&](int size) -> float* {
        static constexpr std::string_view names[] = {"x", "y", "z", "w"};
        for (int i = 0; i < size; ++i)
            if (rest == names[i]) return static_cast<float*>(slot) + i;
        return nullptr;
    };
    if (&ft == &reflect::TypeOf<glm::vec2>()) return component(2);
    if (&ft == &reflect::TypeOf<glm::vec3>()) return component(3);
    if (&ft == &reflect::TypeOf<glm::vec4>()) return component(4);
    // For other types the search goes on inside the field, with one segment fewer each time.
    return FloatField(ft, slot, rest);
}

}  // namespace

void Animator::SetTrigger(std::string_view trigger) {
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase_if(triggers_, [&](const std::string& t) { return t == trigger; });
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::TakeTriggers() {
    if (triggers_.empty()) return;
    // The pending list is emptied before any trigger acts, so each one is used up even if it leads
    // nowhere. They act in the order they were set, so with "a" then "b" the player ends in b's
    // state, and a fade into it starts from a's.
    const std::vector<std::string> taken = std::move(triggers_);
    triggers_.clear();
    for (const std::string& t : taken) {
        const AnimatorTransition* to = nullptr;
        for (const AnimatorTransition& tr : transitions)
            if (tr.trigger == t) {
                to = &tr;
                break;
            }
        // A matching transition takes precedence over a state with the trigger's own name, even if
        // the transition's state does not exist and CrossFade fails.
        if (to) {
            CrossFade(to->state, to->fade);
        } else if (HasState(t)) {
            Play(t);
        } else {
            engine::Log::Error("Animator on '{0}': trigger '{1}' leads to no state", gameObject().name(), t);
        }
    }
}

void Animator::ApplyCurves() {
    const AnimationClip* clip = currentClip();
    if (!clip || clip->curves.empty()) return;
    float t = current_.time;
    if (clip->length > 0.0f) {
        // The stored time is left unwrapped because normalizedTime counts past 1. For a looping
        // clip of 2 seconds, 5.5 reads at 1.5, and -0.5, reached with a negative speed, becomes
        // 1.5 as well.
        t = clip->loop ? std::fmod(t, clip->length) : std::min(t, clip->length);
        if (t < 0.0f) t += clip->length;
    }
    for (const AnimationBinding& b : clip->curves) {
        float* slot = nullptr;
        engine::Transform* target = b.path.empty() ? &transform() : transform().Find(b.path);
        const float value = EvaluateKeys(b.keys, t);
        if (target && (b.component.empty() || b.component == "Transform")) {
            const std::string_view p = b.property;
            const std::size_t dot = p.rfind('.');
            const std::string_view head = p.substr(0, dot == std::string_view::npos ? p.size() : dot);
            const int axis = dot == std::string_view::npos ? -1 : (p[dot + 1] == 'x' ? 0 : p[dot + 1] == 'y' ? 1 : p[dot + 1] == 'z' ? 2 : -1);
            // The axis must be a single letter at the very end, so "localPosition.xy" is not
            // accepted.
            if (axis >= 0 && dot + 2 == p.size()) {
                if (head == "localPosition") {
                    // Reading the whole vector first preserves the two axes this curve does not
                    // bind.
                    glm::vec3 v = target->localPosition();
                    v[axis] = value;
                    target->SetLocalPosition(v);
                    continue;
                }
                if (head == "localScale") {
                    glm::vec3 v = target->localScale();
                    v[axis] = value;
                    target->SetLocalScale(v);
                    continue;
                }
                if (head == "localEulerAngles") {
                    glm::vec3 v = target->localEulerAngles();
                    v[axis] = value;
                    target->SetLocalEulerAngles(v);
                    continue;
                }
            }
        } else if (target) {
            const engine::ComponentType* type = engine::ComponentTypes::Find(b.component);
            engine::SceneObject& o = target->gameObject();
            // The search stops at the first component that has the field. A component of a derived
            // type also matches, and the field is then looked up in its actual type. The pointer
            // is found anew each step, so none is kept to a component that may have gone.
            for (int i = 0; type && !slot && i < o.componentCount(); ++i) {
                engine::Component* c = o.GetComponentAt(i);
                const engine::ComponentType* of = engine::ComponentTypes::Of(*c);
                if (!of || !type->type->IsAssignableFrom(*of->type)) continue;
                slot = FloatField(*of->type, of->self(*c), b.property);
            }
        }
        if (slot) {
            *slot = value;
            continue;
        }
        // The clip name is not part of this key, so the same missing target bound by two clips is
        // logged once per Animator.
        const std::string what = b.path + "|" + b.component + "|" + b.property;
        if (std::find(reported_.begin(), reported_.end(), what) == reported_.end()) {
            reported_.push_back(what);
            engine::Log::Error("Animator on '{0}': clip '{1}' binds '{2}' of '{3}' on '{4}', which is not there",
                               gameObject().name(), clip->name, b.property, b.component.empty() ? "Transform" : b.component,
                               b.path);
        }
    }
}

void Animator::Advance(float deltaTime) {
    TakeTriggers();
    // Triggers have already been taken here, so a rejected step can still switch state, but it
    // moves no clock and writes no curves. The negated comparison also catches NaN.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) return;
    // Clips may have been replaced since the states were set.
    const int count = static_cast<int>(clips.size());
    if (current_.clip >= count) current_ = {};
    if (previous_.clip >= count) previous_ = {};
    // Speed scales the clip clocks but not the fade: at speed 2, a step of 0.1 moves the clips by
    // 0.2 and the fade by 0.1. A non-finite speed holds the clips still.
    const float step = std::isfinite(speed) ? deltaTime * speed : 0.0f;
    if (current_.clip >= 0) current_.time += step;
    if (previous_.clip >= 0) {
        previous_.time += step;
        fadeElapsed_ += deltaTime;
        if (fadeElapsed_ >= fadeDuration_) previous_ = {};
    }
    ApplyCurves();
}

const AnimationClip* Animator::currentClip() const {
    if (current_.clip < 0 || current_.clip >= static_cast<int>(clips.size())) return nullptr;
    return &clips[static_cast<std::size_t>(current_.clip)];
}

float Animator::Normalized(const State& s) const {
    if (s.clip < 0 || s.clip >= static_cast<int>(clips.size())) return 1.0f;
    const float length = clips[static_cast<std::size_t>(s.clip)].length;
    // The result is not clamped, so 3 seconds into a clip of 2 reads 1.5.
    return length > 0.0f ? s.time / length : 1.0f;
}

float Animator::normalizedTime() const { return Normalized(current_); }

float Animator::transitionProgress() const {
    if (!isInTransition() || !(fadeDuration_ > 0.0f)) return 1.0f;
    return fadeElapsed_ / fadeDuration_;
}

void Animator::OnEnable() {
    // A state that is already set is kept, so enabling again resumes instead of restarting.
    if (current_.clip < 0 && !clips.empty()) current_ = {0, 0.0f};
}

void Animator::Update() { Advance(engine::Time::deltaTime()); }

}  // namespace render
