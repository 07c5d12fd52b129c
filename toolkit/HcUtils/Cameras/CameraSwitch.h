#pragma once
// Switches between the virtual cameras placed under its object: activating one by name or by
// index makes its object the only active one, and the camera rig's brain (which follows the
// live virtual camera of the highest priority) glides to it. At creation it collects every
// virtual camera among its children, inactive ones included, in hierarchy order; before its
// first frame it finds the brain on the first virtual camera or its parents, or else on the
// main camera.
//   HcUtils::CameraSwitch::instance()->ActivateCamera("Closeup");
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Rig/CameraBrain.h"
#include "platform/render/Rig/VirtualCamera.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace HcUtils {

class CameraSwitch : public KestruneTools::ComponentHasInstance<CameraSwitch> {
public:
    std::vector<engine::Ref<render::VirtualCamera>> cameras;
    engine::Ref<render::CameraBrain> brain;

    // Each virtual camera's object is active exactly when its name equals `name` (ordinal).
    void ActivateCamera(const std::string& name);
    // Each virtual camera's object is active exactly when its place in `cameras` is `index`;
    // an index outside the list deactivates them all.
    void ActivateCamera(int index);
    // Clears every virtual camera's follow target, then disables the brain.
    void DisablePursuit();

protected:
    void Awake() override;
    void Start() override;

    BOOST_DESCRIBE_CLASS(CameraSwitch, (), (), (), ())
};

}  // namespace HcUtils
