#pragma once
// Shows or hides an element together with its slot in the parent's layout group: SetShown
// activates `shownParent` (the visible part, a child of this object or this object's sibling)
// and makes the layout element on this component's own object ignore the layout while hidden,
// so the row or column closes up instead of keeping an empty gap. The layout element is found
// (or added) on first use and kept; `shownParent` may be absent (only the slot changes).
//   element.SetShown(false);  // the neighbours move together
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace ui {
class LayoutElement;
}

namespace KestruneTools::UI {

class DisablableLayoutElement : public engine::Component {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> shownParent;

    virtual void SetShown(bool shown);

    // The same two steps for any object: `shownObject` (may be null) active = shown; the
    // layout element of `layoutObject` (found or added into `cached` when it is empty) ignores
    // the layout = not shown.
    static void SetShown(engine::SceneObject& layoutObject, engine::SceneObject* shownObject,
                         engine::Ref<ui::LayoutElement>& cached, bool shown);
    static void SetLayoutShown(engine::SceneObject& layoutObject, engine::Ref<ui::LayoutElement>& cached, bool shown);

private:
    engine::Ref<ui::LayoutElement> layoutElement;

    BOOST_DESCRIBE_CLASS(DisablableLayoutElement, (engine::Component), (shownParent), (), ())
};

}  // namespace KestruneTools::UI
