#pragma once
// The four insets of the screen's safe area from the screen's edges, in whole screen pixels.
#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

struct ScreenMargins {
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;

    friend bool operator==(const ScreenMargins&, const ScreenMargins&) = default;
};
BOOST_DESCRIBE_STRUCT(ScreenMargins, (), (topMargin, bottomMargin, leftMargin, rightMargin))

}  // namespace KestruneTools::UI
