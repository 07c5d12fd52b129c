#pragma once
// The debug panel's place for the toolkit's own purchases, a module this game leaves switched off: the item
// reserves its place ("IAP") and shows that the module is off; it has no behaviour.
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class IAPDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "IAP"; }
    std::string tab() const override { return "IAP"; }
    bool wholeTab() const override { return true; }

    BOOST_DESCRIBE_CLASS(IAPDebugView, (), (), (), ())

protected:
    void AwakePlaying() override { AddControl<DebugLabel>("This module is not part of the game."); }
};

}  // namespace KestruneTools
