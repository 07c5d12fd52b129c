#pragma once
// The older name of the vibration facade; new code calls Haptic (Haptic.h).
#include "toolkit/Services/Haptic.h"

namespace KestruneTools {

using Vibration = Haptic;

}  // namespace KestruneTools
