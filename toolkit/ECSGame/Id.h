#pragma once
#include <boost/describe/class.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame {

// A stable numeric id of an entity.
struct Id {
    std::int64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Id, (), (id))

}  // namespace KestruneTools::ECSGame
