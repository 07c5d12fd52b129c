#pragma once
// Progress towards the next progress skin; also marks the progress skins controller's entity.
#include <boost/describe/class.hpp>

#include <cstdint>

namespace KestruneTools::ECSGame {

struct ProgressSkin {
    // Percent towards the skin to unlock, not capped.
    std::int32_t percentsProgress = 0;
    // -1 when no skin is left.
    std::int32_t skinIndToUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(ProgressSkin, (), (percentsProgress, skinIndToUnlock))

}  // namespace KestruneTools::ECSGame
