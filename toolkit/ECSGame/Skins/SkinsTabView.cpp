/*
 * Fills a tab with one item per view config and lets each item draw itself through Show.
 */
#include "toolkit/ECSGame/Skins/SkinsTabView.h"

#include "platform/base/Log.h"
#include "toolkit/core/Scene/TemplateListUtils.h"

#include <functional>

namespace KestruneTools::ECSGame {

void SkinsTabView::SetActiveTab(bool value) {
    // Set before the refresh because overrides of UpdateView read it, as the money tab does for
    // its button.
    isActiveTab = value;
    UpdateView();
}

void SkinsTabView::UpdateView() {
    SkinItemView* itemTemplate = slotTemplate.get();
    if (!itemTemplate) {
        engine::Log::Error("skins tab \"{0}\" has no slot template", name());
        return;
    }
    // Without a controller the items already shown are left as they are, not hidden.
    if (!controller()) return;
    const std::vector<const SkinViewConfig*> configs = viewConfigs();
    const std::function<void(const SkinViewConfig* const&, SkinItemView&)> show =
        [](const SkinViewConfig* const& config, SkinItemView& item) { item.Show(config); };
    Utils::UpdateTemplatesList<const SkinViewConfig*, SkinItemView>(shownItems, configs, *itemTemplate,
                                                                    slotsParent.get(), show, true);
}

}  // namespace KestruneTools::ECSGame
