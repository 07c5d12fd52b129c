/*
 * Hides an object and closes its layout gap in one call. The member SetShown hands its own object
 * and cached element to the static overload, which sets the active flag and leaves the slot to
 * SetLayoutShown.
 */
#include "toolkit/UI/DisablableLayoutElement.h"

#include "platform/ui/Core/LayoutElement.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

namespace KestruneTools::UI {

void DisablableLayoutElement::SetShown(bool shown) { SetShown(gameObject(), shownParent.get(), layoutElement, shown); }

void DisablableLayoutElement::SetShown(engine::SceneObject& layoutObject, engine::SceneObject* shownObject,
                                       engine::Ref<ui::LayoutElement>& cached, bool shown) {
    if (shownObject) shownObject->SetActive(shown);
    SetLayoutShown(layoutObject, cached, shown);
}

void DisablableLayoutElement::SetLayoutShown(engine::SceneObject& layoutObject, engine::Ref<ui::LayoutElement>& cached,
                                             bool shown) {
    // The reference is filled in place, so the caller's later calls skip the lookup.
    if (!cached) cached = &Utils::GetOrAddComponent<ui::LayoutElement>(layoutObject);
    cached->ignoreLayout = !shown;
}

}  // namespace KestruneTools::UI
