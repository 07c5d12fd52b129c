#pragma once
// A curve of keys (time, value), read with linear interpolation between keys and held
// flat before the first and after the last key. An empty curve reads 0. Line widths use it.
#include <boost/describe/class.hpp>

#include <vector>

namespace render {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value))

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0.0f, value}, {1.0f, value}}); }
    static AnimationCurve Linear(float start, float end) { return AnimationCurve({{0.0f, start}, {1.0f, end}}); }

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Adds a key, kept in time order; returns its index.
    int AddKey(float time, float value);
    // Out-of-range indices are ignored.
    void RemoveKey(int index);
    // Replaces the key at index (then re-sorts); returns its new index, or -1 when out of range.
    int MoveKey(int index, Keyframe key);

private:
    void Sort();
    std::vector<Keyframe> keys_;

    BOOST_DESCRIBE_CLASS(AnimationCurve, (), (), (), (keys_))
};

}  // namespace render
