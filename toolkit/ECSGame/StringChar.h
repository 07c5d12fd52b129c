#pragma once
#include <boost/describe/class.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame {

// One UTF-16 code unit of a text kept on an entity (a per-entity list element).
struct StringChar {
    std::int32_t charInt = 0;
};
BOOST_DESCRIBE_STRUCT(StringChar, (), (charInt))

}  // namespace KestruneTools::ECSGame
