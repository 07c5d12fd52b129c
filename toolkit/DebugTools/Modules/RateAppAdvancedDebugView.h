#pragma once
// The debug panel's place for the advanced rate-app flow, a module this game leaves switched off: the item
// reserves its place ("RATE_APP_ADVANCED") and shows that the module is off; it has no behaviour.
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class RateAppAdvancedDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "RATE_APP_ADVANCED"; }
    std::string tab() const override { return "ECS"; }

    BOOST_DESCRIBE_CLASS(RateAppAdvancedDebugView, (), (), (), ())

protected:
    void AwakePlaying() override { AddControl<DebugLabel>("This module is not part of the game."); }
};

}  // namespace KestruneTools
