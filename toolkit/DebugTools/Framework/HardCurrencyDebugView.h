#pragma once
// The "ECS_HARD_CURRENCY" item of the "ECS" tab: it only reserves the place of a framework module that this
// game does not include; its controls are shown but do nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class HardCurrencyDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_HARD_CURRENCY"; }
    std::string tab() const override { return "ECS"; }

    DebugButton* x10 = nullptr;
    DebugButton* div10 = nullptr;

    BOOST_DESCRIBE_CLASS(HardCurrencyDebugView, (), (), (), ())

protected:
    void AwakePlaying() override {
        x10 = &AddControl<DebugButton>("x10");
        div10 = &AddControl<DebugButton>("/10");
        div10->sameLine = true;
    }
};

}  // namespace KestruneTools
