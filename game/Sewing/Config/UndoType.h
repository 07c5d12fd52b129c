#pragma once
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Sewing {

// Which undo quota policy each level installs.
enum class UndoType : std::int32_t {
    UNDO_FSeach3Undo = 0,
    UNDO_3UndoPerLevel = 1,
};
BOOST_DESCRIBE_ENUM(UndoType, UNDO_FSeach3Undo, UNDO_3UndoPerLevel)

}  // namespace Sewing
