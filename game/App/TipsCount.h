#pragma once
// The player's hint balance, on its own single entity (kept within 0 to 9,999,999 by its
// owner). Saved by full name "TipsCount": the record has no namespace.
#include <boost/describe/class.hpp>

#include <cstdint>

struct TipsCount {
    std::int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(TipsCount, (), (count))
