#pragma once
// The "HAPTIC" item of the "common" tab: tests vibration. `available` shows, read-only,
// whether the device can vibrate; `on` is the player's vibration switch ("VibroOn"), usable
// only where vibration is available; `logs` is the vibration settings' log switch; the four
// buttons ask for a vibration of the default, light, medium and heavy strength (which does
// nothing while vibration is off or unavailable). The switches are re-read on every showing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class HapticsDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "HAPTIC"; }
    std::string tab() const override { return CommonTab; }

    DebugToggle* available = nullptr;
    DebugToggle* on = nullptr;
    DebugToggle* logs = nullptr;
    DebugButton* playDefault = nullptr;
    DebugButton* playLight = nullptr;
    DebugButton* playMedium = nullptr;
    DebugButton* playHeavy = nullptr;

    BOOST_DESCRIBE_CLASS(HapticsDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

}  // namespace KestruneTools
