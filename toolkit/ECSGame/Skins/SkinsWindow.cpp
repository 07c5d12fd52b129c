/*
 * Turns the horizontal scroll position into an active tab and pushes that choice to the labels and
 * tabs. Awake fills the tab list that UpdateView later walks, and UpdateView recomputes the index
 * on each call instead of trusting the stored one.
 */
#include "toolkit/ECSGame/Skins/SkinsWindow.h"

#include "platform/base/Log.h"
#include "toolkit/UI/Windows.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>

namespace KestruneTools::ECSGame {

SkinsWindow* SkinsWindow::Show() { return UI::Window::Show<SkinsWindow>(); }

void SkinsWindow::Awake() {
    tabs.clear();
    // A missing money tab still takes a slot as an empty reference, which is why UpdateView and
    // activeTab's callers check for null.
    tabs.emplace_back(moneyTab.get());
    if (MoneySkinTabView* money = moneyTab.get()) money->gameObject().SetActive(true);
    if (ProgressSkinTabView* progress = progressTab.get()) progress->gameObject().SetActive(false);
    if (ScrollArrowsView* arrows = scroll.get()) arrows->SetEnabled(false);
    if (ui::ScrollRect* s = scrollRect.get())
        s->onValueChanged.Add(engine::Ref<SkinsWindow>(this), [this](glm::vec2) { UpdateView(); });
    if (!header) engine::Log::Error("SkinsWindow \"{0}\" has no header label", name());
}

SkinsTabView* SkinsWindow::activeTab() const {
    if (activeTabIndex < 0 || activeTabIndex >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[static_cast<std::size_t>(activeTabIndex)].get();
}

void SkinsWindow::UpdateView() {
    const int count = static_cast<int>(tabs.size());
    int ind = 0;
    if (ui::ScrollRect* s = scrollRect.get()) {
        // With three tabs, position 0.4 gives 1.2 and so tab 1, while 1.0 gives 3, which is capped
        // to the last index, 2.
        const int c = Utils::RoundToInt(static_cast<double>(s->horizontalNormalizedPosition()) * count);
        if (c >= 0) ind = std::min(c, count - 1);
    }
    // An empty list makes the cap -1; this lifts it to 0, and activeTab then returns null.
    activeTabIndex = std::max(ind, 0);
    SkinsTabView* active = activeTab();
    if (ui::Label* label = header.get()) label->SetText(active ? active->TabName() : std::string());
    if (ui::Label* label = hint.get()) label->SetText(active ? active->TabHint() : std::string());
    for (int i = 0; i < count; ++i) {
        SkinsTabView* tab = tabs[static_cast<std::size_t>(i)].get();
        if (!tab) continue;
        // Set before the tab refreshes, so its UpdateView sees the current flag.
        tab->isActiveTab = i == activeTabIndex;
        tab->UpdateView();
    }
}

void SkinsWindow::OnClosePressed() {
    UI::Window::OnClosePressed();
    if (returnToMenu_) returnToMenu_();
}

}  // namespace KestruneTools::ECSGame
