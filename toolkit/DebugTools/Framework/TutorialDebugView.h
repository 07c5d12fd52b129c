#pragma once
// The "TUTORIAL" item of the "ECS" tab: it only reserves the place of a framework module that this
// game does not include; its controls are shown but do nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class TutorialDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "TUTORIAL"; }
    std::string tab() const override { return "ECS"; }

    DebugToggle* tutorialEnabled = nullptr;
    DebugLabel* shownChaprter = nullptr;

    BOOST_DESCRIBE_CLASS(TutorialDebugView, (), (), (), ())

protected:
    void AwakePlaying() override {
        tutorialEnabled = &AddControl<DebugToggle>("Tutorial enabled");
        tutorialEnabled->interactable = false;
        shownChaprter = &AddControl<DebugLabel>();
    }
};

}  // namespace KestruneTools
