#pragma once
// Settings for a whole subtree of a canvas: its alpha multiplies the alpha of every graphic
// below it (groups nest by multiplying); `interactable` false makes every selectable below it
// non-interactable; `blocksRaycasts` false lets presses pass through its graphics to what
// lies behind. `ignoreParentGroups` starts afresh from this group.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

namespace ui {

class CanvasGroup : public engine::Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether selectables on `object` may be used: every enabled group on it and above it
    // (up to one that ignores its parents) is interactable.
    static bool AllowsInteraction(const engine::SceneObject& object);

    BOOST_DESCRIBE_CLASS(CanvasGroup, (engine::Component), (alpha, interactable, blocksRaycasts, ignoreParentGroups), (), ())
};

}  // namespace ui
