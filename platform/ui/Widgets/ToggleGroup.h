#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Without
// allowSwitchOff the toggle that is on cannot be turned off by a press (one stays on).
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace ui {

class Toggle;

class ToggleGroup : public engine::Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every toggle but `on` off (with their events unless sendCallback is false).
    void NotifyToggleOn(Toggle& on, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;

    BOOST_DESCRIBE_CLASS(ToggleGroup, (engine::Component), (allowSwitchOff), (), ())
};

}  // namespace ui
