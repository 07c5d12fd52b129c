#pragma once
#include <boost/describe/class.hpp>

namespace Line::Utils {

// Smoothing parameters of a line: distance between its points and curve samples per segment.
struct SmoothInfo {
    float segmentLength = 0.0f;
    int smooth = 0;
};
BOOST_DESCRIBE_STRUCT(SmoothInfo, (), (segmentLength, smooth))

}  // namespace Line::Utils
