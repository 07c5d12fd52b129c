#pragma once
#include <boost/describe/class.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame {

// Online and offline time of the saved world (on its own singleton entity).
struct GameTimeData {
    // UTC now in 100 ns ticks since the start of year 1, written at every update; -1 before
    // the first update of a new world.
    std::int64_t lastOnlineTimestamp = 0;
    float totalOnlineTime = 0;
    float totalOfflineTime = 0;
};
BOOST_DESCRIBE_STRUCT(GameTimeData, (), (lastOnlineTimestamp, totalOnlineTime, totalOfflineTime))

}  // namespace KestruneTools::ECSGame
