#pragma once
// Marks the player entity; the value is always false.
#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Player {

struct IsPlayer {
    bool ignored = false;
};
BOOST_DESCRIBE_STRUCT(IsPlayer, (), (ignored))

}  // namespace KestruneTools::ECSGame::Player
