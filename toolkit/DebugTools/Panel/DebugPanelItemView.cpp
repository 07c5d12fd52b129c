/*
 * Ties debug controls to getters and setters. Binding a control does two things: it hooks the
 * setter to the control's change event, and it stores the setup in a list so that the control can
 * be refreshed from its getter later. Number inputs are text inputs with a conversion on each
 * side, and enum groups are toggles that refresh one another. Each enable re-reads the bound
 * values unless a derived item replaces that step.
 */
#include "toolkit/DebugTools/Panel/DebugPanelItemView.h"

#include "platform/base/Log.h"
#include "toolkit/DebugTools/Panel/DebugNumberText.h"
#include "toolkit/DebugTools/Panel/DebugPanelSettings.h"

#include <memory>

namespace KestruneTools {

DebugPanelSettings& DebugPanelItemView::settings() { return DebugPanelSettings::instance(); }

void DebugPanelItemView::Awake() { AwakePlaying(); }
void DebugPanelItemView::OnEnable() { OnEnablePlaying(); }
void DebugPanelItemView::Update() { UpdatePlaying(); }

// The pointers are borrowed: the item keeps ownership, so they are good only while it keeps its
// controls.
std::vector<DebugControl*> DebugPanelItemView::drawnControls() const {
    std::vector<DebugControl*> out;
    out.reserve(controls_.size());
    for (const auto& c : controls_) out.push_back(c.get());
    return out;
}

void DebugPanelItemView::OnEnablePlaying() {
    UpdateTogglesView();
    UpdateInputsView();
}

void DebugPanelItemView::AddToggle(DebugToggle& toggle, std::function<bool()> get, std::function<void(bool)> set) {
    ToggleSetup setup{&toggle, std::move(get), std::move(set)};
    // The event gets its own copy, since setup is moved into the list next. An empty setter leaves
    // the toggle display-only.
    if (setup.set) toggle.onValueChanged.Add(setup.set);
    toggles.push_back(std::move(setup));
}

void DebugPanelItemView::AddInput(DebugInputField& input, std::function<std::string()> get,
                                  std::function<void(std::string)> set) {
    TextFieldSetup setup{&input, std::move(get), std::move(set)};
    if (setup.set) input.onValueChanged.Add([set = setup.set](const std::string& text) { set(text); });
    inputs.push_back(std::move(setup));
}

void DebugPanelItemView::AddNumberInput(DebugInputField& input, std::function<int()> get,
                                        std::function<void(int)> set) {
    input.numeric = true;
    AddInput(
        input, [get = std::move(get)] { return get ? DebugNumberText::Format(get()) : std::string(); },
        [set = std::move(set)](const std::string& text) {
            int v = 0;
            // Called on each edit, so typing "12" sets 1 and then 12. Going on to "12x" fails to
            // parse and the value stays 12, while the field keeps the typed text until the next
            // UpdateInputsView.
            if (set && DebugNumberText::TryParseInt(text, v)) set(v);
        });
}

void DebugPanelItemView::AddNumberInput(DebugInputField& input, std::function<float()> get,
                                        std::function<void(float)> set) {
    input.numeric = true;
    AddInput(
        input, [get = std::move(get)] { return get ? DebugNumberText::Format(get()) : std::string(); },
        [set = std::move(set)](const std::string& text) {
            float v = 0.0f;
            if (set && DebugNumberText::TryParseFloat(text, v)) set(v);
        });
}

void DebugPanelItemView::AddEnumToggleValues(const reflect::TypeInfo& type, std::function<std::int64_t()> get,
                                             std::function<void(std::int64_t)> set,
                                             const std::vector<DebugToggle*>& group) {
    const auto& values = type.EnumValues();
    if (group.size() < values.size())
        engine::Log::Error("AddEnumToggles: {0} toggles for the {1} values of {2}; the last values have none",
                           group.size(), values.size(), type.Name());
    // With 4 toggles for 3 values the fourth stays unbound; with 2 toggles for 3 values both read
    // off while get() is the third value.
    const std::size_t bound = std::min(group.size(), values.size());
    // The group shares one list of its bound toggles, so any change refreshes them all.
    auto members = std::make_shared<std::vector<DebugToggle*>>(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(bound));
    // Toggle k pairs with values[k]. The update is silent, as a notifying one would call the
    // handlers below again without end.
    auto refreshAll = [members, get, values]() {
        const std::int64_t now = get();
        for (std::size_t k = 0; k < members->size(); ++k) (*members)[k]->SetIsOnWithoutNotify(values[k].value == now);
    };
    for (std::size_t i = 0; i < bound; ++i) {
        DebugToggle* toggle = group[i];
        toggle->radio = true;
        const std::int64_t value = values[i].value;
        ToggleSetup setup;
        setup.toggle = toggle;
        setup.get = [get, value] { return get() == value; };
        setup.set = [set, value](bool on) {
            // Switching a toggle off sets nothing; the refresh that follows finds get() unchanged
            // and turns it back on, so the group cannot be cleared by hand.
            if (on) set(value);
        };
        toggle->onValueChanged.Add([set = setup.set, refreshAll](bool on) {
            set(on);
            refreshAll();
        });
        toggles.push_back(std::move(setup));
    }
    // Calls get at once, so the getter must already work when the group is bound.
    refreshAll();
}

void DebugPanelItemView::UpdateTogglesView() {
    for (const ToggleSetup& t : toggles) t.UpdateView();
}

void DebugPanelItemView::UpdateInputsView() {
    for (const TextFieldSetup& t : inputs) t.UpdateView();
}

}  // namespace KestruneTools
