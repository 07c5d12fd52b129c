/*
 * Flattens a subtree once into a parent-first list, then walks it backwards to compute sizes and
 * forwards to place children. The whole x axis is finished before y begins, so y input can use
 * final widths. Only enabled groups and fitters enter the list.
 */
#include "platform/ui/Core/LayoutRebuilder.h"

#include "platform/ui/Core/ContentSizeFitter.h"
#include "platform/ui/Core/LayoutGroup.h"
#include "platform/ui/Core/RectTransform.h"

#include <vector>

namespace ui {
namespace {

struct Controllers {
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

void Collect(engine::SceneObject& o, std::vector<Controllers>& out) {
    // An inactive object drops its whole subtree, while an active one without a layout is still
    // searched below.
    if (!o.activeInHierarchy()) return;
    if (const RectTransform* rect = RectTransform::Of(o)) {
        const UiRoles& r = rect->roles();
        Controllers c;
        if (r.layoutGroup && r.layoutGroup->enabled()) c.group = r.layoutGroup;
        if (r.fitter && r.fitter->enabled()) c.fitter = r.fitter;
        if (c.group || c.fitter) out.push_back(c);
    }
    for (engine::Transform* child : o.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

void LayoutRebuilder::RebuildLayouts(engine::Transform& root) {
    // Static so its capacity is reused; every call shares and clears it, so the loops need their
    // own copy.
    static std::vector<Controllers> list;
    list.clear();
    Collect(root.gameObject(), list);
    if (list.empty()) return;
    const std::vector<Controllers> controllers = list;  // a layout may rebuild another subtree
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
            if (it->group) it->group->CalculateLayoutInput(axis);
        for (const Controllers& c : controllers) {
            if (c.fitter) c.fitter->SetLayout(axis);
            if (c.group) c.group->SetLayout(axis);
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { RebuildLayouts(root.transform()); }

}  // namespace ui
