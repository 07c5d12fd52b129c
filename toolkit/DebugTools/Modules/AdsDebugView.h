#pragma once
// The debug panel's place for the toolkit's own ads, a module this game leaves switched off: the item
// reserves its place ("ADS") and shows that the module is off; it has no behaviour.
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class AdsDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "ADS"; }
    std::string tab() const override { return "Ads"; }
    bool wholeTab() const override { return true; }

    BOOST_DESCRIBE_CLASS(AdsDebugView, (), (), (), ())

protected:
    void AwakePlaying() override { AddControl<DebugLabel>("This module is not part of the game."); }
};

}  // namespace KestruneTools
