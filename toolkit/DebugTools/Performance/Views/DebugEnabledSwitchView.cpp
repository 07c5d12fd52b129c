/*
 * Fills a dropdown with the components a subclass collects and lets one toggle switch the selected
 * one. Refresh rebuilds listed_, the option texts and the status line in one pass, so a dropdown
 * index is also an index into listed_. The two control handlers share programChange, so that
 * writes one of them makes to the controls do not run the other.
 */
#include "toolkit/DebugTools/Performance/Views/DebugEnabledSwitchView.h"

#include <fmt/format.h>

namespace KestruneTools::DebugTools {
namespace {

bool IsOn(const engine::Component& c) { return c.gameObject().activeInHierarchy() && c.enabled(); }

}  // namespace

void DebugEnabledSwitchView::Awake(DebugPanelItemView& owner) {
    DebugItemPart::Awake(owner);
    status = &owner.AddControl<DebugLabel>();
    selector = &owner.AddControl<DebugDropdown>(Title());
    selectedOn = &owner.AddControl<DebugToggle>("On");
    selector->onValueChanged.Add([this](int) { OnSelectedIndexChanged(); });
    selectedOn->onValueChanged.Add([this](bool) { OnSelectedEnabledChanged(); });
}

engine::Component* DebugEnabledSwitchView::selected() const {
    const int i = selector ? selector->value() : -1;
    return i >= 0 && i < static_cast<int>(listed_.size()) ? listed_[static_cast<std::size_t>(i)].get() : nullptr;
}

void DebugEnabledSwitchView::Refresh() {
    if (!selector || !status) return;
    const int remembered = selector->value();
    listed_.clear();
    std::vector<std::string> options;
    int on = 0;
    for (engine::Component* c : Collect()) {
        listed_.emplace_back(c);
        const bool isOn = IsOn(*c);
        on += isOn ? 1 : 0;
        options.push_back(c->gameObject().name() + (isOn ? " on" : " off"));
    }
    selector->SetOptions(std::move(options));
    // With index 4 remembered and three components now listed, 4 < 3 fails and the first entry is
    // picked. An empty list also gets 0, which selected() turns into null.
    selector->SetValueWithoutNotify(remembered >= 0 && remembered < static_cast<int>(listed_.size()) ? remembered : 0);
    status->text = fmt::format("{0} {1}, {2} enabled", listed_.size(), Things(), on);
    // The switch shows the selected one's state (without acting on it).
    if (selectedOn) {
        const engine::Component* c = selected();
        selectedOn->SetIsOnWithoutNotify(c && IsOn(*c));
    }
}

void DebugEnabledSwitchView::OnSelectedIndexChanged() {
    if (programChange) return;
    programChange = true;
    if (engine::Component* c = selected()) {
        // programChange is already set, so a change event raised by this write makes
        // OnSelectedEnabledChanged return at once instead of switching the component.
        selectedOn->SetIsOn(IsOn(*c));
        Refresh();
    }
    programChange = false;
}

void DebugEnabledSwitchView::OnSelectedEnabledChanged() {
    if (programChange) return;
    programChange = true;
    if (engine::Component* c = selected()) {
        const bool on = selectedOn->isOn();
        // IsOn tests the component's flag and its object's activity, so both are written to make
        // the entry follow the toggle.
        c->SetEnabled(on);
        c->gameObject().SetActive(on);
        Refresh();
    }
    programChange = false;
}

}  // namespace KestruneTools::DebugTools
