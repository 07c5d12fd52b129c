#pragma once
// A colour gradient: keys (time, colour) blended linearly, held flat outside the keys.
// An empty gradient reads white.
#include "platform/render/Color.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace render {

struct GradientKey {
    float time = 0.0f;
    Color color;
};
BOOST_DESCRIBE_STRUCT(GradientKey, (), (time, color))

class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    static Gradient Solid(const Color& c) { return Gradient({{0.0f, c}}); }
    static Gradient Between(const Color& start, const Color& end) { return Gradient({{0.0f, start}, {1.0f, end}}); }

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& keys() const { return keys_; }

private:
    std::vector<GradientKey> keys_;

    BOOST_DESCRIBE_CLASS(Gradient, (), (), (), (keys_))
};

}  // namespace render
