#pragma once
// A dropdown of the display's supported full-screen resolutions ("{0}x{1} {2}Hz"); a choice
// sets it full screen with its refresh rate and logs "Resolution changed to " and its text.
#include "platform/engine/Scene/Screen.h"
#include "toolkit/DebugTools/Panel/DebugDropdown.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

#include <string>
#include <vector>

namespace KestruneTools::DebugTools {

class ResolutionsDropdown : public DebugItemPart {
public:
    DebugDropdown* dropdown = nullptr;
    std::vector<engine::Resolution> resolutions;

    void Awake(DebugPanelItemView& owner) override;
    void OnValueChanged(int index);
    static std::string Text(const engine::Resolution& r);
};

}  // namespace KestruneTools::DebugTools
