#pragma once
// The "ECS_PLAYER_LEVEL" item of the "ECS" tab: it only reserves the place of a framework module that this
// game does not include; its controls are shown but do nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class PlayerLevelDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_PLAYER_LEVEL"; }
    std::string tab() const override { return "ECS"; }

    DebugButton* addLevelButton = nullptr;

    BOOST_DESCRIBE_CLASS(PlayerLevelDebugView, (), (), (), ())

protected:
    void AwakePlaying() override {
        addLevelButton = &AddControl<DebugButton>("Add level");
    }
};

}  // namespace KestruneTools
