/*
 * Picks one of the two mobile targets and maps it to the engine's identifier; in both methods
 * whatever is not Android falls to iOS.
 */
#include "toolkit/core/Build/TargetPlatformUtils.h"

#include "platform/engine/Scene/Application.h"

namespace KestruneTools {

TargetPlatform TargetPlatformUtils::current() {
    return engine::Application::isAndroid() ? TargetPlatform::Android : TargetPlatform::IOS;
}

RuntimePlatform TargetPlatformUtils::ToRuntimePlatform(TargetPlatform type) {
    return type == TargetPlatform::Android ? RuntimePlatform::Android : RuntimePlatform::IPhonePlayer;
}

}  // namespace KestruneTools
