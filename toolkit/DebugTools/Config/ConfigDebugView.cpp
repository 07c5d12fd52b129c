/*
 * Builds the tab strip, the import and export buttons and one editor page per registered config,
 * then keeps the shown values in step with imports. AwakePlaying creates the controls once and
 * calls UpdateView, which can run again later to rebuild the pages. An import takes the lighter
 * path through UpdateConfigValuesView, which keeps the rows and only re-reads their values.
 */
#include "toolkit/DebugTools/Config/ConfigDebugView.h"

#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"
#include "toolkit/core/Balance/ConfigExportImport.h"
#include "toolkit/core/Reflection/TypeNameUtils.h"

#include <algorithm>

namespace KestruneTools {

std::string ConfigDebugView::TextForm(const BalanceSettingsBase& config) {
    return config.name() + " (" + config.ConfigName() + ")";
}

void ConfigDebugView::AwakePlaying() {
    instance_ = this;
    tabsView_ = &AddControl<DebugTabStrip>();
    struct Action {
        const char* title;
        void (ConfigExportImport::*handler)();
    };
    // The handlers log what fails (a missing file, a text that does not fit) and never throw.
    static constexpr Action actions[] = {
        {"Save to file", &ConfigExportImport::OnSavePressed},
        {"Load from file", &ConfigExportImport::OnLoadPressed},
        {"Copy", &ConfigExportImport::OnCopyPressed},
        {"Delete file", &ConfigExportImport::OnClearSavePressed},
        {"Apply clipboard", &ConfigExportImport::OnApplyFromClipboardPressed},
    };
    bool first = true;
    for (const Action& a : actions) {
        DebugButton& b = AddControl<DebugButton>(a.title);
        b.sameLine = !first;
        first = false;
        // The member pointer is copied into the handler, because the loop variable is gone by the
        // time a button is pressed. Each press works on a fresh ConfigExportImport.
        b.onClick.Add([handler = a.handler] {
            ConfigExportImport io;
            (io.*handler)();
        });
    }
    // The handler holds a Ref instead of this, so an import raised after the tab is destroyed
    // finds nothing and does nothing.
    engine::Ref<ConfigDebugView> self = this;
    ConfigExportImport::configValuesChanged().Add(self, [self] {
        if (ConfigDebugView* v = self.get()) v->UpdateConfigValuesView();
    });
    UpdateView();
}

void ConfigDebugView::UpdateView() {
    if (!tabsView_) return;  // not built yet
    if (!tabsParent) tabsParent = &engine::SceneObject::Create("ConfigTabs", &transform()).transform();
    for (engine::Transform* child : tabsParent->children()) engine::Destroy(&child->gameObject());
    tabsView_->Clear();
    configEditors.clear();

    auto& registry = BalanceSettingsBase::instances();
    // Sorts the shared registry itself, so its other readers see the new order too. Being stable,
    // it leaves configs with equal text forms in their previous order.
    std::stable_sort(registry.begin(), registry.end(), [](const BalanceSettingsBase* a, const BalanceSettingsBase* b) {
        return TextForm(*a) < TextForm(*b);
    });
    // Pages are made on a copy of the list: building a page must not see the registry change.
    const std::vector<BalanceSettingsBase*> configs = registry;
    for (BalanceSettingsBase* config : configs) {
        engine::SceneObject& page = engine::SceneObject::Create(config->ConfigName(), tabsParent.get());
        // The page must be inactive before the editor is added: its Awake would otherwise build
        // the rows while config is still unset, and find nothing to show.
        page.SetActive(false);
        auto& editor = page.AddComponent<ConfigEditorFromComponent>();
        editor.config = config;
        tabsView_->AddTab(config->tabName(), &page);
        // Added in the same order as the tabs, because shownEditor uses the shown tab's index to
        // look up the editor here.
        configEditors.emplace_back(&editor);
    }
    tabsView_->SetShownTab(tabsView_->startTabInd);
    // Pages are built on their first showing (their creation step); the rest now, so every
    // page answers UpdateConfigValuesView.
    for (const auto& e : configEditors)
        if (e && e->rows().empty()) e->UpdateView();
    LanscapeDebugPanelView::Init(transform());
}

void ConfigDebugView::UpdateConfigValuesView() {
    for (const auto& e : configEditors)
        if (ConfigEditorFromComponent* editor = e.get()) editor->Show();
}

std::vector<DebugControl*> ConfigDebugView::drawnControls() const {
    std::vector<DebugControl*> out = DebugPanelItemView::drawnControls();
    if (const ConfigEditorFromComponent* page = shownEditor())
        for (const auto& row : page->rows()) out.push_back(row.control);
    return out;
}

ConfigEditorFromComponent* ConfigDebugView::shownEditor() const {
    if (!tabsView_) return nullptr;
    const int i = tabsView_->shownTab();
    // Covers a negative index as well as one past the list, so the cast below cannot wrap.
    if (i < 0 || i >= static_cast<int>(configEditors.size())) return nullptr;
    return configEditors[static_cast<std::size_t>(i)].get();
}

}  // namespace KestruneTools
