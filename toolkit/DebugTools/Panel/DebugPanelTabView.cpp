/*
 * Holds one tab's item templates and copies them into live items the first time the page is
 * enabled. SetItems must therefore come before that enable. The page has two layouts, one item
 * filling the tab or a list with a header before each item, and the first template after sorting
 * chooses between them.
 */
#include "toolkit/DebugTools/Panel/DebugPanelTabView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemHeader.h"
#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"

#include <algorithm>

namespace KestruneTools {

void DebugPanelTabView::SetItems(std::vector<engine::Ref<DebugPanelItemView>> itemTemplates) {
    // Dead references go first, because the comparison dereferences both sides.
    std::erase_if(itemTemplates, [](const engine::Ref<DebugPanelItemView>& t) { return !t; });
    std::stable_sort(itemTemplates.begin(), itemTemplates.end(),
                     [](const engine::Ref<DebugPanelItemView>& a, const engine::Ref<DebugPanelItemView>& b) {
                         return a->sortPriority() < b->sortPriority();
                     });
    templates = std::move(itemTemplates);
}

// Only the template with the lowest sortPriority is asked; an empty page counts as a list.
bool DebugPanelTabView::wholePage() const { return !templates.empty() && templates.front() && templates.front()->wholeTab(); }

void DebugPanelTabView::OnEnable() { Build(); }

void DebugPanelTabView::EnsureParents() {
    if (!multipleItemsParentTransform) {
        engine::SceneObject& list = engine::SceneObject::Create("Items", &transform());
        multipleItemsParentSceneObject = &list;
        multipleItemsParentTransform = &list.transform();
    }
    if (!multipleItemsParentSceneObject) multipleItemsParentSceneObject = &multipleItemsParentTransform->gameObject();
    if (!singleItemParent) singleItemParent = &engine::SceneObject::Create("SingleItem", &transform()).transform();
}

void DebugPanelTabView::Build() {
    // The optional is filled before any copying, so even a page that ends up with no items counts
    // as built.
    if (items) return;
    items.emplace();
    EnsureParents();
    // Templates may have been destroyed since SetItems, and the code below dereferences each one.
    std::erase_if(templates, [](const engine::Ref<DebugPanelItemView>& t) { return !t; });
    const bool whole = wholePage();
    multipleItemsParentSceneObject->SetActive(!whole);
    singleItemParent->gameObject().SetActive(whole);
    if (whole) {
        DebugPanelItemView& first = *templates.front();
        // Not fatal: the others are named in the log and only the first is copied.
        if (templates.size() != 1) {
            std::string names;
            for (const auto& t : templates) names += (names.empty() ? "" : ", ") + t->gameObject().name();
            engine::Log::Error("Debug panel tab " + first.whereToShow().first + " should have only one tab, but has " +
                               names);
        }
        if (DebugPanelItemView* item = engine::Instantiate(first, singleItemParent.get())) items->emplace_back(item);
    } else {
        for (const auto& t : templates) {
            // Made before its item, so that the header precedes it under the shared parent.
            engine::SceneObject& h = engine::SceneObject::Create("Header", multipleItemsParentTransform.get());
            h.AddComponent<DebugPanelItemHeader>().header = t->whereToShow().second;
            if (DebugPanelItemView* item = engine::Instantiate(*t, multipleItemsParentTransform.get()))
                items->emplace_back(item);
        }
    }
    LanscapeDebugPanelView::Init(transform());
}

}  // namespace KestruneTools
