#pragma once
// The screen orientation a window is made for; a window that does not fit the current
// orientation is invisible to every lookup of the window manager.
#include <boost/describe/enum.hpp>

namespace KestruneTools::UI {

enum class WindowOrientation : int { Both = 0, Portrait = 1, Landscape = 2 };
BOOST_DESCRIBE_ENUM(WindowOrientation, Both, Portrait, Landscape)

}  // namespace KestruneTools::UI
