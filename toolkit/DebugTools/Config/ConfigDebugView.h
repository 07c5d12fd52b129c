#pragma once
// The debug panel's "Config" tab: one sub-tab per registered balance config, ordered by each
// config's text form (its object's name, then its class name in parentheses), each an editor
// of the config's members (ConfigEditorFromComponent); and the buttons of the balance export
// and import (ConfigExportImport). Edits go straight into the live configs. After an import
// (the event ConfigExportImport::configValuesChanged) every editor re-reads its value.
//
// The tab is built when its page is first shown; configs registered later get no sub-tab
// until UpdateView rebuilds it. `instance()` is the last Config tab created; it reads empty
// once that tab is gone.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/Config/ConfigEditorFromComponent.h"
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugTabStrip.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace KestruneTools {

class ConfigDebugView : public KRTModuleDebugPanel {
public:
    static ConfigDebugView* instance() { return instance_.get(); }

    std::string module() const override { return "DEBUG_CONFIG"; }
    std::string tab() const override { return "Config"; }
    bool wholeTab() const override { return true; }

    engine::Ref<engine::Transform> tabsParent;
    std::vector<engine::Ref<ConfigEditorFromComponent>> configEditors;

    DebugTabStrip* tabsView() const { return tabsView_; }

    // Rebuilds every sub-tab.
    void UpdateView();
    // Every editor re-reads its value; labels keep their text.
    void UpdateConfigValuesView();
    // The page of the shown sub-tab; null when none.
    ConfigEditorFromComponent* shownEditor() const;

    // The own controls (sub-tab strip, export and import buttons), then the shown page's rows.
    std::vector<DebugControl*> drawnControls() const override;

    // The text form the sub-tabs are ordered by.
    static std::string TextForm(const BalanceSettingsBase& config);

    BOOST_DESCRIBE_CLASS(ConfigDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;

private:
    DebugTabStrip* tabsView_ = nullptr;
    inline static engine::Ref<ConfigDebugView> instance_;
};

}  // namespace KestruneTools
