/*
 * Keeps a list of keys sorted by time and reads values between them by binary search. The
 * constructor sorts once, and later edits insert in place, so Evaluate can rely on the order.
 */
#include "platform/render/AnimationCurve.h"

#include <algorithm>

namespace render {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads as the start
    if (time >= keys_.back().time) return keys_.back().value;
    // Both ends are handled above, so the search lands strictly inside the list and it - 1 is
    // valid. With keys (0, 0) and (2, 10), time 0.5 gives u = 0.25 and reads 2.5.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float u = (time - a.time) / span;
    return a.value + (b.value - a.value) * u;
}

int AnimationCurve::AddKey(float time, float value) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // A key with the same time as existing ones goes after them.
    it = keys_.insert(it, Keyframe{time, value});
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key.time, key.value);
}

}  // namespace render
