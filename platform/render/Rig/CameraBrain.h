#pragma once
// Sits beside a render::Camera and drives it from the virtual cameras: after all per-frame
// work (LateUpdate) it takes the live virtual camera of the highest priority (see
// VirtualCamera) and puts the camera's object and lens at that viewpoint. When the chosen
// viewpoint changes, the camera glides from where it stands to the new one over `blendTime`
// seconds with an ease-in-out curve (0 or less: a cut), following the new viewpoint as it
// moves; a change during a glide starts a new glide from the camera's pose of that moment.
// The first viewpoint after the brain starts is a cut. With no live virtual camera the
// camera stays where it is. A disabled brain leaves the camera alone.
//   camera.gameObject().AddComponent<render::CameraBrain>().blendTime = 0.5f;
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Rig/VirtualCamera.h"

#include <boost/describe/class.hpp>

namespace render {

class Camera;
class VirtualCamera;

class CameraBrain : public engine::Component {
public:
    // Values of the template.
    float blendTime = 1.0f;        // seconds of a glide between viewpoints
    bool ignoreTimeScale = false;  // glide on real time

    // The viewpoint followed now; null before the first one.
    VirtualCamera* activeVirtualCamera() const { return active_.get(); }
    bool isBlending() const { return blending_; }

    // What LateUpdate does: choose, glide and place the camera by `deltaTime` seconds.
    void ManualUpdate(float deltaTime);

protected:
    void LateUpdate() override;
    void OnEnable() override;

private:
    CameraPose CurrentPose(const Camera* camera) const;
    void Apply(const CameraPose& pose, Camera* camera);

    engine::Ref<VirtualCamera> active_;
    bool hadActive_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    CameraPose blendFrom_;

    BOOST_DESCRIBE_CLASS(CameraBrain, (engine::Component), (blendTime, ignoreTimeScale), (), ())
};

}  // namespace render
