#pragma once
// The debug panel's place for localisation, a module this game leaves switched off: the item
// reserves its place ("LOCALIZATION") and shows that the module is off; it has no behaviour.
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class LocalizationDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "LOCALIZATION"; }
    std::string tab() const override { return CommonTab; }

    BOOST_DESCRIBE_CLASS(LocalizationDebugView, (), (), (), ())

protected:
    void AwakePlaying() override { AddControl<DebugLabel>("This module is not part of the game."); }
};

}  // namespace KestruneTools
