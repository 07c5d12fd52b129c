/*
 * Keeps the process-wide table of named object groups and drives one row that switches a group. A
 * row stores only the group's name and looks the group up on each use, so it follows objects that
 * join or leave. Show must name the group before Update or SetEnabled can find it.
 */
#include "toolkit/DebugTools/ChromaKey/DebugDisablerToggleView.h"

#include <fmt/format.h>

#include <algorithm>

namespace KestruneTools::DebugTools {

DebugDisablerToggleView::Groups& DebugDisablerToggleView::goToDisable() {
    static Groups groups;
    return groups;
}

void DebugDisablerToggleView::Add(const std::string& groupName, engine::SceneObject& object) {
    Groups& g = goToDisable();
    auto it = std::find_if(g.begin(), g.end(), [&](const auto& e) { return e.first == groupName; });
    // New names go to the end, which keeps the order of first registration.
    if (it == g.end()) it = g.insert(g.end(), {groupName, {}});
    it->second.emplace_back(&object);
}

void DebugDisablerToggleView::Remove(const std::string& groupName, engine::SceneObject& object) {
    Groups& g = goToDisable();
    const auto it = std::find_if(g.begin(), g.end(), [&](const auto& e) { return e.first == groupName; });
    if (it == g.end()) return;
    // Dead references are swept out in the same pass. The group itself stays, even when empty.
    std::erase_if(it->second, [&](const engine::Ref<engine::SceneObject>& o) { return o.rawPointer() == &object || !o; });
}

DebugDisablerToggleView::DebugDisablerToggleView() {
    // The handler holds this, so the row must not be copied or moved.
    toggle.onValueChanged.Add([this](bool on) { SetEnabled(on); });
    nameLabel.sameLine = true;
    countLabel.sameLine = true;
}

// Null when no group has the row's name. The pointer is for immediate use: adding a group can
// reallocate the table.
std::vector<engine::Ref<engine::SceneObject>>* DebugDisablerToggleView::group() {
    Groups& g = goToDisable();
    const auto it = std::find_if(g.begin(), g.end(), [&](const auto& e) { return e.first == name; });
    return it == g.end() ? nullptr : &it->second;
}

void DebugDisablerToggleView::Show(const std::string& groupName) {
    name = groupName;
    nameLabel.text = groupName;
}

void DebugDisablerToggleView::SetEnabled(bool enabled) {
    if (auto* objects = group())
        for (auto& o : *objects)
            if (engine::SceneObject* live = o.get()) live->SetActive(enabled);
}

void DebugDisablerToggleView::Update() {
    int on = 0, off = 0;
    if (auto* objects = group())
        for (auto& o : *objects)
            if (const engine::SceneObject* live = o.get()) ++(live->activeSelf() ? on : off);
    countLabel.text = fmt::format("{0} total {1} enabled {2} disabled", on + off, on, off);
    // With one of three objects on, the label reads "3 total 1 enabled 2 disabled" and the toggle
    // shows on. Notifying here would call SetEnabled(true) and switch on the other two.
    toggle.SetIsOnWithoutNotify(on > 0);
}

}  // namespace KestruneTools::DebugTools
