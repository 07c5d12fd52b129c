/*
 * Finds the largest uniform scale, at most 1, at which an element stays inside its parent.
 * OnEnable gathers the sizes and position, and FitScale does the arithmetic without touching the
 * scene.
 */
#include "toolkit/UI/SafeArea/ScaleDownToFitInParent.h"

#include "platform/ui/Core/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace KestruneTools::UI {

float ScaleDownToFitInParent::FitScale(glm::vec2 parent, glm::vec2 size, glm::vec2 pos) {
    float s = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float half = size[axis] / 2;
        if (!(half != 0) || !std::isfinite(half)) continue;  // no extent: nothing to fit
        // With a parent 100 wide and an element 80 wide at position 30, the rooms are 80 and 20
        // against a half extent of 40; the ratios 2 and 0.5 give a scale of 0.5.
        for (const float room : {parent[axis] / 2 + pos[axis], parent[axis] / 2 - pos[axis]}) {
            const float k = room / half;
            if (std::isfinite(k)) s = std::min(s, k);
        }
    }
    return std::max(s, 0.0f);
}

void ScaleDownToFitInParent::OnEnable() {
    auto* rect = GetComponent<ui::RectTransform>();
    if (!rect) return;
    const ui::RectTransform* parent = rect->parentRect();
    // With no parent rectangle the size counts as zero.
    const glm::vec2 parentSize = parent ? parent->rect().size() : glm::vec2(0.0f);
    const float s = FitScale(parentSize, rect->rect().size(), rect->anchoredPosition);
    transform().SetLocalScale(glm::vec3(s));
}

}  // namespace KestruneTools::UI
