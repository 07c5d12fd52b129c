#pragma once
// How a level ended, as the analytics parameter builders name it.
#include <boost/describe/enum.hpp>

namespace Brodix {

enum class EndGameType { win = 0, lose = 1 };
BOOST_DESCRIBE_ENUM(EndGameType, win, lose)

}  // namespace Brodix
