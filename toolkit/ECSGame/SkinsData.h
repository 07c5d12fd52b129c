#pragma once
// The selected skin of a skins controller.
#include <boost/describe/class.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame {

struct SkinsData {
    std::int32_t activeSkinInd = 0;
};
BOOST_DESCRIBE_STRUCT(SkinsData, (), (activeSkinInd))

}  // namespace KestruneTools::ECSGame
