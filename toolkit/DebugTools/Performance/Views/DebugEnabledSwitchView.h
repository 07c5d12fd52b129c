#pragma once
// Shared behaviour of the camera and canvas switches: a dropdown of every listed component
// (its object's name, then " on" or " off" for whether it is active and enabled), a toggle that
// switches the selected one (its enabled flag and its object's active flag together), and a
// status line "{0} <things>, {1} enabled". A refresh keeps the selected index while it is
// still valid, else picks the first, and the toggle shows the selected one's state. Changes raised while the view itself writes the controls
// (programChange) are ignored.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/Panel/DebugDropdown.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

#include <string>
#include <vector>

namespace KestruneTools::DebugTools {

class DebugEnabledSwitchView : public DebugItemPart {
public:
    DebugLabel* status = nullptr;
    DebugDropdown* selector = nullptr;
    DebugToggle* selectedOn = nullptr;
    bool programChange = false;

    void Awake(DebugPanelItemView& owner) override;
    void OnEnable() override { Refresh(); }

    void Refresh();
    void OnSelectedIndexChanged();
    void OnSelectedEnabledChanged();
    const std::vector<engine::Ref<engine::Component>>& listed() const { return listed_; }

protected:
    // Every component the switch lists, in scene order, inactive ones included.
    virtual std::vector<engine::Component*> Collect() const = 0;
    // "cameras", "canvases".
    virtual std::string Things() const = 0;
    virtual std::string Title() const = 0;

private:
    engine::Component* selected() const;
    std::vector<engine::Ref<engine::Component>> listed_;
};

}  // namespace KestruneTools::DebugTools
