#pragma once
// The target platform the app runs on. This desktop is neither Android nor the editor, so it
// answers as the iOS build does.
#include "toolkit/core/Build/TargetPlatform.h"

namespace KestruneTools {

// The engine's platform identifiers that the two targets map to.
enum class RuntimePlatform { IPhonePlayer = 8, Android = 11 };

class TargetPlatformUtils {
public:
    static TargetPlatform current();
    static RuntimePlatform ToRuntimePlatform(TargetPlatform type);
};

}  // namespace KestruneTools
