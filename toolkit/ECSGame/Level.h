#pragma once
// The level state machine's state and the count of levels that ended in a win or a loss, on
// the locations entity.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame {

struct Level {
    enum class State : std::int32_t { inMenu = 0, playing = 1, win = 2, lose = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(State, inMenu, playing, win, lose)

    State state = State::inMenu;
    std::int32_t levelsPlayed = 0;
};
BOOST_DESCRIBE_STRUCT(Level, (), (state, levelsPlayed))

}  // namespace KestruneTools::ECSGame
