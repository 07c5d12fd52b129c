#pragma once
// One skin of a skins controller's list, in the order of its view configs.
#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame {

struct Skin {
    bool locked = false;
};
BOOST_DESCRIBE_STRUCT(Skin, (), (locked))

}  // namespace KestruneTools::ECSGame
