#pragma once
// How a share sheet ended, as the platform reports it.
#include <boost/describe/enum.hpp>

namespace services {

BOOST_DEFINE_ENUM_CLASS(ShareResult, Unknown, Shared, NotShared)

}  // namespace services
