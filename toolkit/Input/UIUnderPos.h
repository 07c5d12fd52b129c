#pragma once
// Lists the UI objects under the fingers (or the mouse where the device has no touch), for code
// that must not react to a press that landed on UI. UI under `rootOfWorld` or
// `rootTransformOfWorld` (a world-space canvas, say) does not count. The list under the
// fingers is refreshed at most once per distinct reading of the real time since start-up and
// reuses its storage. Without a UI event system nothing is ever under a finger.
//   if (UIUnderPos* u = UIUnderPos::instance(); u && u->FingersAboveUI()) return;
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Events/PointerEventData.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace KestruneTools {

class UIUnderPos : public ComponentHasInstance<UIUnderPos> {
public:
    using Callback = std::function<void(engine::SceneObject&)>;

    // Values of the template.
    engine::Ref<ui::Canvas> rootOfWorld;
    engine::Ref<engine::Transform> rootTransformOfWorld;

    // State.
    std::vector<engine::Ref<engine::SceneObject>> uiUnderFingers;  // the cached result
    float underFingersLastTime = -1.0f;                            // real seconds of the cache
    std::vector<ui::RaycastResult> hits;

    // Every UI object hit at (x, y), top-most first, except those under the world roots.
    void IterateUIUnderPos(const glm::vec3& screenPos, const Callback& callback);
    // Every UI object under a finger (or the mouse), from the cache.
    void IterateUIUnderFingers(const Callback& callback);
    bool FingersAboveUI();

    BOOST_DESCRIBE_CLASS(UIUnderPos, (), (rootOfWorld, rootTransformOfWorld), (), ())
};

}  // namespace KestruneTools
