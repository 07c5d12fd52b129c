/*
 * Awake sorts the scene object's components into two lists by interface, and each update call
 * walks its own list; a component with both interfaces is in both.
 */
#include "toolkit/ECSGame/EntityView.h"

namespace KestruneTools::ECSGame {

void EntityView::Awake() {
    views.clear();
    lateViews.clear();
    for (int i = 0, n = gameObject().componentCount(); i < n; ++i) {
        engine::Component* c = gameObject().GetComponentAt(i);
        // Components added after Awake are not picked up.
        if (auto* v = dynamic_cast<IEntityView*>(c)) views.push_back({c, v});
        if (auto* v = dynamic_cast<IEntityLateUpdateView*>(c)) lateViews.push_back({c, v});
    }
}

void EntityView::UpdateView(ecs::Entity entity) {
    e = entity;
    for (const auto& link : views)
        if (link.component) link.view->UpdateView(entity);
}

void EntityView::LateUpdateView(ecs::Entity entity) {
    for (const auto& link : lateViews)
        if (link.component) link.view->LateUpdateView(entity);
}

}  // namespace KestruneTools::ECSGame
