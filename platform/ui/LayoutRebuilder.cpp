/*
 * Lays out a subtree by collecting its enabled groups and fitters parent first, then making two
 * passes over them per axis. Axis 0 is finished before axis 1 starts, so sizes on the second axis
 * can depend on the first.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace ui {
namespace {

struct Controllers {
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

// An inactive object ends the descent, so its whole subtree is left out.
void Collect(engine::SceneObject& o, std::vector<Controllers>& out) {
    if (!o.activeInHierarchy()) return;
    Controllers c;
    for (int i = 1; i < o.componentCount(); ++i) {
        engine::Component* comp = o.GetComponentAt(i);
        if (!comp->enabled()) continue;
        if (!c.group) c.group = dynamic_cast<LayoutGroup*>(comp);
        if (!c.fitter) c.fitter = dynamic_cast<ContentSizeFitter*>(comp);
    }
    if (c.group || c.fitter) out.push_back(c);
    for (engine::Transform* child : o.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

void LayoutRebuilder::RebuildLayouts(engine::Transform& root) {
    static std::vector<Controllers> list;
    list.clear();
    Collect(root.gameObject(), list);
    if (list.empty()) return;
    const std::vector<Controllers> controllers = list;  // a layout may rebuild another subtree
    for (int axis = 0; axis < 2; ++axis) {
        // Reverse order reaches children before their parents, so a group can use its children's
        // fresh inputs.
        for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
            if (it->group) it->group->CalculateLayoutInput(axis);
        for (const Controllers& c : controllers) {
            // The fitter goes first so that a group on the same object arranges its children
            // within the fitted size.
            if (c.fitter) c.fitter->SetLayout(axis);
            if (c.group) c.group->SetLayout(axis);
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { RebuildLayouts(root.transform()); }

}  // namespace ui
