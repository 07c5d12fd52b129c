#pragma once
// How the ad mediation SDK's consent is applied: the SDK's real value, always applied, or never.
#include <boost/describe/enum.hpp>

namespace KestruneTools {

BOOST_DEFINE_ENUM_CLASS(ConscentAppliementOption, RealValueFromMax, Applied, NotApplied)

}  // namespace KestruneTools
