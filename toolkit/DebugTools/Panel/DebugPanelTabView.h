#pragma once
// One page of the debug panel: its item templates (sorted by priority) and, from the first
// time it is shown, the items made from them. A page of several items holds, under
// `multipleItemsParentTransform`, a header (DebugPanelItemHeader) before each item; a page
// whose first item fills its tab (wholeTab) holds that item alone under `singleItemParent`.
// A page is built once; showing it again only re-enables its items.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemView.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

namespace KestruneTools {

class DebugPanelTabView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> multipleItemsParentSceneObject;
    engine::Ref<engine::Transform> multipleItemsParentTransform;
    engine::Ref<engine::Transform> singleItemParent;
    std::vector<engine::Ref<DebugPanelItemView>> templates;
    // None until the page is first shown.
    std::optional<std::vector<engine::Ref<DebugPanelItemView>>> items;

    // Keeps the templates, stably sorted by sortPriority (ties keep the given order).
    void SetItems(std::vector<engine::Ref<DebugPanelItemView>> itemTemplates);
    bool wholePage() const;

    BOOST_DESCRIBE_CLASS(DebugPanelTabView, (), (multipleItemsParentSceneObject, multipleItemsParentTransform,
                                                 singleItemParent),
                         (), ())

protected:
    void OnEnable() override;

private:
    void Build();
    void EnsureParents();
};

}  // namespace KestruneTools
