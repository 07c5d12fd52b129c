/*
 * Keeps tabs and buttons in two parallel lists joined by index and shows one tab at a time. Awake
 * binds the buttons set in the template, and both AddTab forms make a button copy and pass it to
 * Add, which binds it, stores the pair and lays the buttons out again. A click from either source
 * ends in SetShownTab.
 */
#include "toolkit/UI/TabView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/HorizontalLayoutGroup.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include <glm/gtc/quaternion.hpp>

namespace KestruneTools::UI {

namespace {
// The index is captured by value when the button is bound, so entries must not be reordered or
// removed singly afterwards.
void BindClick(TabView& view, ui::Button& button, int index) {
    button.onClick.Add(engine::Ref<TabView>(&view), [&view, index] { view.SetShownTab(index); });
}
}  // namespace

void TabView::Awake() {
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i)
        if (tabButtons[i]) BindClick(*this, *tabButtons[i], i);
    SetShownTab(startTabInd);
}

// An index that matches no button, such as -1, hides the tab of every button and leaves all the
// buttons interactable. Tabs beyond the last button are not touched.
void TabView::SetShownTab(int ind) {
    tabInd = ind;
    const int buttons = static_cast<int>(tabButtons.size());
    if (static_cast<int>(tabs.size()) < buttons)
        engine::Log::Error("TabView on '{0}': {1} buttons but {2} tabs", name(), buttons, tabs.size());
    for (int i = 0; i < buttons; ++i) {
        if (i < static_cast<int>(tabs.size()) && tabs[i]) tabs[i]->SetActive(i == ind);
        if (tabButtons[i]) tabButtons[i]->interactable = i != ind;
    }
}

int TabView::LineOf(int index, int count, int lines) {
    if (lines <= 0 || count <= 0) return 0;
    // perLine times lines is at least count, so an index below count gives a line below lines,
    // which ParentButtons relies on when indexing.
    const int perLine = (count + lines - 1) / lines;  // ceil; count and lines are positive
    return index / perLine;
}

void TabView::AddTab(const std::string& name, engine::SceneObject& tab, ui::Button& tabButtonTemplate) {
    // Made under this object, so the copy keeps the template's local values until it is
    // re-parented into its line.
    ui::Button* copy = engine::Instantiate(tabButtonTemplate, &transform());
    if (!copy) {
        engine::Log::Error("TabView on '{0}': the tab button template could not be copied", this->name());
        return;
    }
    Add(name, tab, *copy);
}

void TabView::AddTab(const std::string& name, engine::SceneObject& tab, const engine::TemplateAsset& tabButtonTemplate) {
    engine::SceneObject* made = tabButtonTemplate ? engine::Instantiate(tabButtonTemplate, &transform()) : nullptr;
    ui::Button* button = made ? made->GetComponent<ui::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("TabView on '{0}': no tab button template with a Button for tab '{1}'", this->name(), name);
        // The copy already sits under this object, so it would stay there as a stray child if it
        // were not destroyed.
        if (made) engine::DestroyImmediate(made);
        return;
    }
    Add(name, tab, *button);
}

void TabView::Add(const std::string& name, engine::SceneObject& tab, ui::Button& button) {
    tab.SetName(name);
    // Taken before the lists grow, so it is the new tab's position; the button lands on the same
    // index only while both lists are equally long.
    const int index = static_cast<int>(tabs.size());
    BindClick(*this, button, index);
    button.gameObject().SetName(name + "TabButton");
    engine::Transform* first = button.transform().GetChild(0);
    ui::Label* label = first ? first->gameObject().GetComponent<ui::Label>() : nullptr;
    if (label) {
        label->SetText(name);
    } else {
        engine::Log::Error("TabView on '{0}': tab button '{1}' has no label on its first child", this->name(), name);
    }
    tabButtons.emplace_back(&button);
    tabs.emplace_back(&tab);
    ParentButtons();
}

// Places all buttons again, because one more can move earlier ones: over 2 lines, 2 buttons sit 1
// and 1, but a third makes it 2 and 1, moving button 1 to the first line.
void TabView::ParentButtons() {
    std::vector<engine::Transform*> lines;
    for (const auto& line : tabButtonLines)
        if (line) lines.push_back(&line->transform());
    const int count = static_cast<int>(tabButtons.size());
    for (int i = 0; i < count; ++i) {
        // A button that is gone still counts in the split and leaves its place unused.
        if (!tabButtons[i]) continue;
        engine::Transform* parent =
            lines.empty() ? &transform() : lines[LineOf(i, count, static_cast<int>(lines.size()))];
        engine::Transform& t = tabButtons[i]->transform();
        t.SetParent(parent, false);
        glm::vec3 p = t.localPosition();
        p.z = 0.0f;
        t.SetLocalPosition(p);
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void TabView::Clear() {
    bool anyLine = false;
    for (const auto& line : tabButtonLines) {
        if (!line) continue;
        anyLine = true;
        Utils::DestroyChildren(line->transform());
    }
    // Without lines the buttons are direct children of this object, so everything else placed
    // under it is destroyed too.
    if (!anyLine) Utils::DestroyChildren(transform());
    tabButtons.clear();
    tabs.clear();
}

}  // namespace KestruneTools::UI
