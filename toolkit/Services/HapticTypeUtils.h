#pragma once
// The vibration strengths in the terms of iOS's impact feedback (Light 0, Medium 1, Heavy 2).
#include "toolkit/Services/HapticType.h"

#include <boost/describe/enum.hpp>

namespace KestruneTools {

BOOST_DEFINE_ENUM_CLASS(ImpactFeedbackStyle, Light, Medium, Heavy)

class HapticTypeUtils {
public:
    // Light, Medium and Heavy to the impact kind of the same name; a value outside the enum
    // gives Heavy, the strength GetAndroidMS gives it too.
    static ImpactFeedbackStyle ToIOSType(HapticType type);
};

}  // namespace KestruneTools
