#pragma once
// Picks one of several camera viewpoints and glides a camera rig to it: SetActiveCamera(i)
// makes entry i of `cameras` (and the object of entry i of `transforms`) the only active one
// and aims the rig at transforms[i]. Each frame `cameraParent` moves toward the target by the
// fraction clamp(dt x 5, 0, 1) of the remaining distance (15 in cinematic mode) and turns
// toward it by clamp(dt x 2, 0, 1) (10 in cinematic mode), dt the scaled frame time. An index
// outside the lists leaves every entry inactive and the target where it was (logged).
// Subclasses choose the start index (activeIndex) and react to the cinematic start.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace HcUtils {

class CameraSelector : public engine::Component {
public:
    // Values of the template.
    std::vector<engine::Ref<engine::SceneObject>> cameras;
    std::vector<engine::Ref<engine::Transform>> transforms;
    engine::Ref<engine::Transform> cameraParent;
    engine::Ref<engine::Transform> cinematicTransform;
    engine::Ref<engine::Transform> targetTransform;

    // State.
    bool cinematic = false;
    int lastCameraIndex = -1;

    virtual int activeIndex() const { return 0; }
    int Count() const { return static_cast<int>(cameras.size()); }
    virtual void StartCinematic();
    virtual void SetActiveCamera(int index);

    // One frame's glide by `deltaTime` seconds (what Update does).
    void Follow(float deltaTime);

protected:
    void Start() override { SetActiveCamera(activeIndex()); }
    void Update() override;

    BOOST_DESCRIBE_CLASS(CameraSelector, (engine::Component),
                         (cameras, transforms, cameraParent, cinematicTransform, targetTransform, cinematic), (), ())
};

}  // namespace HcUtils
