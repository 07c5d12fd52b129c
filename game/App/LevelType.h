#pragma once
// The kind of a level and of a level sequence; saved by value name.
#include <boost/describe/enum.hpp>

namespace Brodix {

enum class LevelType {
    Regular = 0,
    Bonus_Harder = 1,
    Bonus_StarChain = 2,
    Bonus_SewChain = 3,
    Bonus_DifferentThreads = 4,
    Bonus_FakeHoles = 5,
};
BOOST_DESCRIBE_ENUM(LevelType, Regular, Bonus_Harder, Bonus_StarChain, Bonus_SewChain, Bonus_DifferentThreads,
                    Bonus_FakeHoles)

}  // namespace Brodix
