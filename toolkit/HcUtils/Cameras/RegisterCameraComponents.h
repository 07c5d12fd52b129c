#pragma once
// Makes the camera helpers creatable by name in templates ("HcUtils.CameraSwitch",
// "HcUtils.CameraSelector", "HcUtils.FogDisabler"...), after the camera rig. Safe to call more
// than once.
namespace reflect {
class Registry;
}

namespace HcUtils {

void RegisterCameraComponents(reflect::Registry& reg);

}  // namespace HcUtils
