#pragma once
// A dropdown of the current screen resolution and seven smaller ones (each two thirds of the
// one before in width and height, the refresh rate kept), selecting the entry equal to the
// current resolution; a choice logs "change resolution from {0} to {1}" and sets it full
// screen with its refresh rate (engine::Screen).
#include "platform/engine/Scene/Screen.h"
#include "toolkit/DebugTools/Panel/DebugDropdown.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

#include <vector>

namespace KestruneTools::DebugTools {

class ResolutonView : public DebugItemPart {
public:
    static constexpr int kCount = 8;

    DebugDropdown* view = nullptr;
    std::vector<engine::Resolution> resolutions;

    void Awake(DebugPanelItemView& owner) override;
    void OnValueChanged(int index);
    // The current resolution and seven smaller ones.
    static std::vector<engine::Resolution> MakeList(const engine::Resolution& current);
};

}  // namespace KestruneTools::DebugTools
