/*
 * Maps each vibration strength to iOS's feedback kind in a switch without a default, so compilers
 * can warn when a new strength is left out.
 */
#include "toolkit/Services/HapticTypeUtils.h"

namespace KestruneTools {

ImpactFeedbackStyle HapticTypeUtils::ToIOSType(HapticType type) {
    switch (type) {
        case HapticType::Light: return ImpactFeedbackStyle::Light;
        case HapticType::Medium: return ImpactFeedbackStyle::Medium;
        case HapticType::Heavy: break;
    }
    return ImpactFeedbackStyle::Heavy;
}

}  // namespace KestruneTools
