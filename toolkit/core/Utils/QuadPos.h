#pragma once

namespace KestruneTools {

// The quadrant of a quadtree node's child; upper case marks the high side of an axis (a point
// on a centre line belongs to the low side).
enum class QuadPos { XY = 0, Xy = 1, xY = 2, xy = 3 };

}  // namespace KestruneTools
