#pragma once
// Marks the money skins controller's entity.
#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame {

struct MoneySkin {
    bool _ = false;
};
BOOST_DESCRIBE_STRUCT(MoneySkin, (), (_))

}  // namespace KestruneTools::ECSGame
