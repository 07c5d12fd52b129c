/*
 * Makes the layout groups under an object settle at once, whenever the component is enabled or Do
 * is called directly.
 */
#include "toolkit/UI/NestedLayoutsUpdater.h"

#include "platform/ui/Core/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Core/LayoutRebuilder.h"

namespace KestruneTools::UI {

void NestedLayoutsUpdater::Do(engine::SceneObject& root) {
    for (ui::HorizontalOrVerticalLayoutGroup* group :
         root.GetComponentsInChildren<ui::HorizontalOrVerticalLayoutGroup>(false)) {
        group->SetEnabled(false);
        group->SetEnabled(true);
        // A group without a rectangle is still switched off and on, but nothing is rebuilt for it.
        if (ui::RectTransform* rect = group->rectTransform()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void NestedLayoutsUpdater::OnEnable() { Do(gameObject()); }

}  // namespace KestruneTools::UI
