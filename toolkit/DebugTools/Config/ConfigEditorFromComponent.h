#pragma once
// One sub-tab page of the config tab: the editor of one registered balance config.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/Config/DebugPanelConfigEditor.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class ConfigEditorFromComponent : public DebugPanelConfigEditor {
public:
    engine::Ref<BalanceSettingsBase> config;

    BalanceSettingsBase* configInstance() const override { return config.get(); }
    void SetConfig(BalanceSettingsBase* value) {
        config = value;
        UpdateView();
    }

    BOOST_DESCRIBE_CLASS(ConfigEditorFromComponent, (), (config), (), ())
};

}  // namespace KestruneTools
