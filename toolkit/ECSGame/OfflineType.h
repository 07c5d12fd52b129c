#pragma once
#include <boost/describe/enum.hpp>

namespace KestruneTools::ECSGame {

// AppOutOfFocus: a gap found during play; AppClosed: the gap found at start-up; FirstLaunch:
// a new world (no earlier time stamp, 0 seconds).
enum class OfflineType { AppOutOfFocus = 0, AppClosed = 1, FirstLaunch = 2 };
BOOST_DESCRIBE_ENUM(OfflineType, AppOutOfFocus, AppClosed, FirstLaunch)

}  // namespace KestruneTools::ECSGame
