#pragma once
// The player's place in the game: the current location index (-1 while locations are hidden).
#include <boost/describe/class.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame::Locations {

struct LocationsData {
    std::int32_t currLocationInd = 0;
};
BOOST_DESCRIBE_STRUCT(LocationsData, (), (currLocationInd))

}  // namespace KestruneTools::ECSGame::Locations
