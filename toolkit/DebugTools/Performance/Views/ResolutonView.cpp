/*
 * Offers the current resolution and scaled-down copies of it in a dropdown and applies the chosen
 * one. The list is made once in Awake and not rebuilt after a change, and the options keep its
 * order, so the reported index picks the matching entry.
 */
#include "toolkit/DebugTools/Performance/Views/ResolutonView.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace KestruneTools::DebugTools {

std::vector<engine::Resolution> ResolutonView::MakeList(const engine::Resolution& current) {
    std::vector<engine::Resolution> out{current};
    while (static_cast<int>(out.size()) < kCount) {
        engine::Resolution next = out.back();
        // Multiplies before dividing, since 2 / 3 in whole numbers is 0. Each step starts from the
        // already truncated size: 1920x1080 gives 1280x720, then 853x480, then 568x320.
        next.width = next.width * 2 / 3;
        next.height = next.height * 2 / 3;
        out.push_back(next);
    }
    return out;
}

void ResolutonView::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    const engine::Resolution current = engine::Screen::currentResolution();
    resolutions = MakeList(current);
    view = &owner.AddControl<DebugDropdown>("Resolution");
    std::vector<std::string> options;
    for (const engine::Resolution& r : resolutions) options.push_back(r.ToString());
    view->SetOptions(std::move(options));
    const auto it = std::find(resolutions.begin(), resolutions.end(), current);
    // Set without notifying, so that building the view does not itself set a resolution.
    view->SetValueWithoutNotify(it == resolutions.end() ? 0 : static_cast<int>(it - resolutions.begin()));
    view->onValueChanged.Add([this](int i) { OnValueChanged(i); });
}

void ResolutonView::OnValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(resolutions.size())) return;
    const engine::Resolution& r = resolutions[static_cast<std::size_t>(index)];
    // Logged before the switch, while the screen still reports the old resolution.
    engine::Log::Info("change resolution from {0} to {1}", engine::Screen::currentResolution().ToString(), r.ToString());
    // Sizes that shrank to nothing (a tiny screen's smallest entries) are refused by the screen.
    engine::Screen::SetResolution(r.width, r.height, true, r.refreshRate);
}

}  // namespace KestruneTools::DebugTools
