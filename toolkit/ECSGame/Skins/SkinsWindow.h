#pragma once
// The framework's skins screen: a window with one tab per skins list. Only the money tab is
// listed (the progress tab, when set, is hidden at creation), so the window shows money skins.
// The active tab follows the horizontal scroll position (0 with one tab); the header and hint
// show its name and hint. The window rebuilds its texts and items each time it is shown,
// scrolled, or an item is pressed.
//
// Closing hides the window and returns to the main menu: the level-flow module hands the way
// back in (SetReturnToMenu) so that this module need not know the menu; without it closing
// only hides the window.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/ScrollRect.h"
#include "toolkit/ECSGame/Skins/MoneySkinTabView.h"
#include "toolkit/ECSGame/Skins/ProgressSkinTabView.h"
#include "toolkit/ECSGame/Skins/ScrollArrowsView.h"
#include "toolkit/ECSGame/Skins/SkinsTabView.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools::ECSGame {

class SkinsWindow : public UI::Window {
public:
    // Values of the template.
    engine::Ref<ui::Label> header;
    engine::Ref<ui::Label> hint;                // may be absent
    engine::Ref<ui::ScrollRect> scrollRect;     // may be absent
    engine::Ref<ScrollArrowsView> scroll;       // may be absent
    engine::Ref<MoneySkinTabView> moneyTab;
    engine::Ref<ProgressSkinTabView> progressTab;  // may be absent

    // State.
    std::vector<engine::Ref<SkinsTabView>> tabs;
    int activeTabIndex = 0;

    // Window::Show<SkinsWindow>().
    static SkinsWindow* Show();
    void OnClosePressed() override;
    virtual void UpdateView();
    // The tab at activeTabIndex; null past the list.
    SkinsTabView* activeTab() const;

    using ReturnToMenu = void (*)();
    static void SetReturnToMenu(ReturnToMenu action) { returnToMenu_ = action; }

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(); }

private:
    inline static ReturnToMenu returnToMenu_ = nullptr;

    BOOST_DESCRIBE_CLASS(SkinsWindow, (UI::Window), (header, hint, scrollRect, scroll, moneyTab, progressTab), (), ())
};

}  // namespace KestruneTools::ECSGame
