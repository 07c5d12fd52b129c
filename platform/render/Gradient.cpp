/*
 * Sorts colour keys by time once, at construction, so that each lookup can binary-search for the
 * two keys around the time and blend them.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace render {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    // Written as a negated test so that a NaN time also takes the first key and never reaches the
    // search.
    if (!(time > keys_.front().time)) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const GradientKey& k) { return t < k.time; });
    const GradientKey& b = *it;
    const GradientKey& a = *(it - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.color;
    return Color::Lerp(a.color, b.color, (time - a.time) / span);
}

}  // namespace render
