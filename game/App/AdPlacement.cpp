/*
 * Turns a placement into its described enumerator name, or into its decimal number when no
 * enumerator matches: 23 gives "23".
 */
#include "game/App/AdPlacement.h"

#include <boost/describe/enum_to_string.hpp>

namespace Brodix {

std::string AdPlacementName(AdPlacement placement) {
    if (const char* name = boost::describe::enum_to_string(placement, nullptr)) return name;
    return std::to_string(static_cast<int>(placement));
}

}  // namespace Brodix
