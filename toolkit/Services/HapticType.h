#pragma once
// How strong a vibration is asked for: Light 0, Medium 1, Heavy 2.
#include <boost/describe/enum.hpp>

namespace KestruneTools {

BOOST_DEFINE_ENUM_CLASS(HapticType, Light, Medium, Heavy)

}  // namespace KestruneTools
