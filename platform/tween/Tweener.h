#pragma once
// A tween that drives one value of type T (float, glm vectors, colours, glm::quat) from a
// start to an end value through a setter. The start is either given or read with a getter
// when the tween first starts (after its delay), so a tween queued behind another one starts
// from wherever the first one left the value.
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <utility>

namespace tween {

// Any colour type with r, g, b and a channels (glm::vec4 too).
template <class C>
concept RgbaColor = requires(C c) {
    c.r = c.g = c.b = c.a = 0.0f;
};

template <class T>
T Interpolate(const T& from, const T& to, float f) {
    return from + (to - from) * f;
}

template <RgbaColor C>
C Interpolate(const C& from, const C& to, float f) {
    C c = from;
    c.r = from.r + (to.r - from.r) * f;
    c.g = from.g + (to.g - from.g) * f;
    c.b = from.b + (to.b - from.b) * f;
    c.a = from.a + (to.a - from.a) * f;
    return c;
}

inline glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float f) {
    return glm::slerp(from, to, f);
}

template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Begin() override {
        if (getter_) start_ = getter_();
    }
    void Render(float, float to, bool, bool) override {
        if (setter_) setter_(Interpolate(start_, end_, Easing::Evaluate(GetEase(), to)));
    }

private:
    friend class TweenManager;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}
    Tweener(T from, T to, float duration, Setter setter)
        : Tween(duration), setter_(std::move(setter)), start_(from), end_(to) {}

    Getter getter_;
    Setter setter_;
    T start_;
    T end_;
};

}  // namespace tween
