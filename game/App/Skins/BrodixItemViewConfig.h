#pragma once
// One configured item of the store (a skin or a hint pack): its id, distinct within its list and
// never -1 in shipped content, and its icon.
#include "platform/render/Sprite.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Brodix {

struct BrodixItemViewConfig {
    std::int64_t id = -1;
    render::Sprite ico;
};
BOOST_DESCRIBE_STRUCT(BrodixItemViewConfig, (), (id, ico))

}  // namespace Brodix
