#pragma once
// How a comet route makes its curve points from its waypoints: External samples a closed
// Catmull-Rom spline through them, Internal rounds every corner with a quadratic curve, Plain
// takes the waypoints themselves.
#include <boost/describe/enum.hpp>

namespace Brodix {

enum class RouteType { External = 0, Internal = 1, Plain = 2 };
BOOST_DESCRIBE_ENUM(RouteType, External, Internal, Plain)

}  // namespace Brodix
