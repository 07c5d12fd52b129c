/*
 * Offers the screen's list of display modes in a dropdown and applies the chosen one. The list is
 * read once in Awake and kept, and the options are made from it in the same order, so the index
 * the dropdown reports picks the matching entry.
 */
#include "toolkit/DebugTools/Performance/Views/ResolutionsDropdown.h"

#include "platform/base/Log.h"

#include <fmt/format.h>

namespace KestruneTools::DebugTools {

std::string ResolutionsDropdown::Text(const engine::Resolution& r) {
    return fmt::format("{0}x{1} {2}Hz", r.width, r.height, r.refreshRate);
}

void ResolutionsDropdown::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    resolutions = engine::Screen::resolutions();
    dropdown = &owner.AddControl<DebugDropdown>("Display mode");
    std::vector<std::string> options;
    for (const engine::Resolution& r : resolutions) options.push_back(Text(r));
    dropdown->SetOptions(std::move(options));
    // Attached after the options are filled, so filling them cannot run the handler and change the
    // display mode.
    dropdown->onValueChanged.Add([this](int i) { OnValueChanged(i); });
}

void ResolutionsDropdown::OnValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(resolutions.size())) return;
    const engine::Resolution& r = resolutions[static_cast<std::size_t>(index)];
    engine::Screen::SetResolution(r.width, r.height, true, r.refreshRate);
    engine::Log::Info("Resolution changed to {0}", Text(r));
}

}  // namespace KestruneTools::DebugTools
