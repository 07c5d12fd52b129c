/*
 * Enters the camera components in the reflection registry, each under the text name that templates
 * use to create it.
 */
#include "toolkit/HcUtils/Cameras/RegisterCameraComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Rig/RegisterRigComponents.h"
#include "toolkit/HcUtils/Cameras/BillboardCameraAligned.h"
#include "toolkit/HcUtils/Cameras/CameraSelector.h"
#include "toolkit/HcUtils/Cameras/CameraSwitch.h"
#include "toolkit/HcUtils/Cameras/FogDisabler.h"

namespace HcUtils {

void RegisterCameraComponents(reflect::Registry& reg) {
    render::RegisterRigComponents(reg);
    // The prefix is part of each registered name, so changing it or a class string breaks
    // templates that use the old name.
    const std::string ns = "HcUtils.";
    engine::RegisterComponent<CameraSwitch>(reg, ns + "CameraSwitch");
    engine::RegisterComponent<CameraSelector>(reg, ns + "CameraSelector");
    engine::RegisterComponent<BillboardCameraAligned>(reg, ns + "BillboardCameraAligned");
    engine::RegisterComponent<FogDisabler>(reg, ns + "FogDisabler");
}

}  // namespace HcUtils
