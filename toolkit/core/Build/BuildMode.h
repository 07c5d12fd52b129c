#pragma once
// The build mode as the rest of the system asks for it.
#include "toolkit/core/Build/BuildModeSettings.h"

namespace KestruneTools {

class BuildMode {
public:
    static bool develop() { return BuildModeSettings::develop(); }
    static bool test() { return BuildModeSettings::test(); }
    static bool release() { return BuildModeSettings::release(); }
    static BuildModeType type() { return BuildModeSettings::mode(); }
};

}  // namespace KestruneTools
