#pragma once
#include <boost/describe/class.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame {

// The last id handed out (on its own singleton entity).
struct Ids {
    std::int64_t maxUsedId = 0;
};
BOOST_DESCRIBE_STRUCT(Ids, (), (maxUsedId))

}  // namespace KestruneTools::ECSGame
