#pragma once
// The "ECS_BONUS" item of the "ECS" tab: it only reserves the place of a framework module that this
// game does not include; its controls are shown but do nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class BonusDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_BONUS"; }
    std::string tab() const override { return "ECS"; }

    DebugButton* bonusButtonTemplate = nullptr;

    BOOST_DESCRIBE_CLASS(BonusDebugView, (), (), (), ())

protected:
    void AwakePlaying() override {
        bonusButtonTemplate = &AddControl<DebugButton>("Bonus");
        bonusButtonTemplate->visible = false;
    }
};

}  // namespace KestruneTools
