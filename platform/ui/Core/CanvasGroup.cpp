/*
 * Walks from an object up through its parents and lets the first enabled, non-interactable group
 * refuse interaction.
 */
#include "platform/ui/Core/CanvasGroup.h"

#include "platform/engine/Scene/SceneObject.h"

namespace ui {

bool CanvasGroup::AllowsInteraction(const engine::SceneObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            // Acted on after the loop, so other groups on this object still count.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace ui
