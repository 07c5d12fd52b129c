/*
 * Runs a hidden overlay that a corner gesture toggles and a keypad may guard. Awake makes the
 * missing objects, applies the starting state, then turns the configured class names into
 * templates, sorted tabs and pages. The gesture, the close button and a wrong code all go through
 * SetShown, which keeps menu, keypad and pause in step. There is no separate open flag: the active
 * state of the menu root decides, and pausedWhenOpened only tells whether closing has a pause to
 * lift.
 */
#include "toolkit/DebugTools/Panel/DebugPanel.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/DebugTools/Panel/DebugPanelSettings.h"
#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"
#include "toolkit/core/Build/BuildMode.h"
#include "toolkit/core/Time/GameTime.h"

#include <algorithm>
#include <map>

namespace KestruneTools {
namespace {

// Cuts after the last '.', '+' or ':': "KestruneTools.LogsDebugView" has its dot at index 13 and
// gives "LogsDebugView". A name with none of them comes back whole.
std::string SimpleName(const std::string& fullName) {
    const auto cut = fullName.find_last_of(".+:");
    return cut == std::string::npos ? fullName : fullName.substr(cut + 1);
}

}  // namespace

DebugPanelSettings& DebugPanel::settings() { return DebugPanelSettings::instance(); }
int DebugPanel::presses() const { return settings().openPanelPresses; }
float DebugPanel::pressesDuration() const { return settings().openPanelPressDuration; }
bool DebugPanel::startsShown() const { return settings().startsShown; }

bool DebugPanel::shown() const {
    const engine::SceneObject* menu = debugMenuParent.get();
    return menu && menu->activeSelf();
}

// Stays true for SmallTime (0.1 s) of real time after a close. A close request on a closed panel
// restarts that time, and so does Awake when startsShown is off.
bool DebugPanel::shownRecently() const {
    return shown() || engine::Time::realtimeSinceStartup() - lastClosingTime < SmallTime;
}

bool DebugPanel::needsPassword() const {
    if (passwordPassed || BuildMode::develop()) return false;
    return settings().passwordIfNotDevelop || BuildMode::release();
}

void DebugPanel::SetShown(bool show) {
    // Opening an open panel would take its own pause for the player's and never lift it;
    // closing a closed one would lift a pause the player set since: both only note the time.
    if (show && shown()) return;
    if (!show && !shown()) {
        lastClosingTime = engine::Time::realtimeSinceStartup();
        return;
    }
    if (engine::SceneObject* menu = debugMenuParent.get()) menu->SetActive(show);
    if (show) {
        PauseStep();
        // The menu is already active here, so the panel counts as shown while the code is typed
        // and a further gesture closes it again.
        if (needsPassword()) {
            if (PasswordView* keypad = passwordView.get()) {
                // The answer may come after the panel is gone; the Ref is then null and the answer
                // is dropped, where a raw pointer would dangle.
                engine::Ref<DebugPanel> self = this;
                keypad->Show([self](bool ok) {
                    if (DebugPanel* panel = self.get()) panel->OnPasswordEntered(ok);
                });
            } else {
                // Without a keypad the code cannot be typed: the panel stays closed.
                engine::Log::Error("DebugPanel: no keypad to ask for the access code; the panel stays closed");
                if (engine::SceneObject* menu = debugMenuParent.get()) menu->SetActive(false);
                UnpauseStep();
            }
        }
    } else {
        // EnsureObjects makes the keypad beside the menu, not under it, so hiding the menu alone
        // would leave the keypad up.
        if (PasswordView* keypad = passwordView.get(); keypad && keypad->shown()) keypad->gameObject().SetActive(false);
        UnpauseStep();
        lastClosingTime = engine::Time::realtimeSinceStartup();
    }
}

void DebugPanel::OnPasswordEntered(bool passwordCorrect) {
    if (passwordCorrect) passwordPassed = true;
    else SetShown(false);
}

void DebugPanel::PauseStep() {
    // If the game was already paused the flag becomes false, and UnpauseStep then leaves that
    // pause alone. Each real opening sets it anew.
    pausedWhenOpened = !GameTime::IsChangingSoft && !GameTime::paused();
    if (pausedWhenOpened) GameTime::SetPause(true);
}

void DebugPanel::UnpauseStep() {
    if (pausedWhenOpened && !GameTime::IsChangingSoft && GameTime::paused()) GameTime::Unpause();
}

void DebugPanel::Awake() {
    ComponentHasInstance<DebugPanel>::Awake();
    EnsureObjects();
    SetShown(startsShown());
    engine::Ref<DebugPanel> self = this;
    closeButton.onClick.Add([self] {
        if (DebugPanel* panel = self.get()) panel->OnClosePressed();
    });
    InitTabs();
}

void DebugPanel::EnsureObjects() {
    if (!debugMenuParent) {
        engine::SceneObject& menu = engine::SceneObject::Create("DebugMenu", &transform());
        menu.SetActive(false);
        menu.AddComponent<LanscapeDebugPanelView>();
        debugMenuParent = &menu;
    }
    // Hangs under the menu, so the menu must be made first; hiding the menu then hides the pages
    // too.
    if (!tabsParent) tabsParent = &engine::SceneObject::Create("Tabs", &debugMenuParent->transform()).transform();
    if (!passwordView) {
        engine::SceneObject& keypad = engine::SceneObject::Create("Keypad", &transform());
        keypad.SetActive(false);
        passwordView = &keypad.AddComponent<PasswordView>();
    }
}

void DebugPanel::InitTabs() {
    DebugPanelSettings& s = settings();
    // The templates are never activated: their objects only describe the items to copy.
    engine::SceneObject& holder = engine::SceneObject::Create("ItemTemplates", &transform());
    holder.SetActive(false);
    templatesHolder_ = &holder;

    std::vector<std::string> order;  // tab titles in order of first appearance
    // The map iterates by title, so the order of first appearance has to come from the vector.
    std::map<std::string, std::vector<engine::Ref<DebugPanelItemView>>> byTab;
    for (const std::string& className : s.itemViews) {
        if (className.empty()) continue;
        const engine::ComponentType* type = engine::ComponentTypes::Find(className);
        if (!type || !type->add) {
            engine::Log::Error("DebugPanel: no item class {0}", className);
            continue;
        }
        engine::SceneObject& object = engine::SceneObject::Create(SimpleName(className), &holder.transform());
        auto* item = dynamic_cast<DebugPanelItemView*>(&type->add(object));
        if (!item) {
            engine::Log::Error("DebugPanel: {0} is no debug panel item", className);
            engine::Destroy(&object);
            continue;
        }
        const auto [tab, name] = item->whereToShow();
        if (std::find(s.disabledModules.begin(), s.disabledModules.end(), name) != s.disabledModules.end()) {
            engine::Destroy(&object);
            continue;
        }
        auto [it, added] = byTab.try_emplace(tab);
        if (added) order.push_back(tab);
        it->second.emplace_back(item);
        item->OnDebugPanelAwake();
    }

    // Tabs by the largest minus-priority among their items, ties in order of first appearance.
    auto key = [&byTab](const std::string& tab) {
        // A tab with items of priority 2 and 5 gets max(-2, -5) = -2; a tab whose one item has
        // priority 3 gets -3 and comes before it.
        float k = -1e30f;
        for (const auto& item : byTab[tab])
            if (item) k = std::max(k, -item->sortPriority());
        return k;
    };
    std::vector<std::pair<float, std::string>> keyed;
    for (const auto& tab : order) keyed.emplace_back(key(tab), tab);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    engine::SceneObject& pagesParent = tabsParent->gameObject();
    // A page builds itself once, on its first enable. With the parent off, none is enabled before
    // SetItems has given it templates; a page built earlier would stay empty.
    pagesParent.SetActive(false);
    for (const auto& page : shownTabs)
        if (page) engine::Destroy(&page->gameObject());
    shownTabs.clear();
    tabView.Clear();
    for (const auto& [k, tab] : keyed) {
        engine::SceneObject& pageObject = engine::SceneObject::Create("Tab " + tab, tabsParent.get());
        auto& page = pageObject.AddComponent<DebugPanelTabView>();
        page.SetItems(byTab[tab]);
        pageObject.SetActive(false);
        shownTabs.emplace_back(&page);
        // The title is the tab of the page's first listed item, which is this tab.
        tabView.AddTab(tab, &pageObject);
    }
    pagesParent.SetActive(true);
    tabView.SetShownTab(tabView.startTabInd);
}

DebugPanelTabView* DebugPanel::page(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(shownTabs.size())) return nullptr;
    return shownTabs[static_cast<std::size_t>(tab)].get();
}

int DebugPanel::FindTab(const std::string& title) const {
    for (int i = 0; i < tabView.count(); ++i)
        if (tabView.title(i) == title) return i;
    return -1;
}

void DebugPanel::OnPointerReleased(glm::vec2 p, float now) {
    const float w = static_cast<float>(engine::Application::screenWidth());
    const float h = static_cast<float>(engine::Application::screenHeight());
    // On a 1000 by 500 screen the corner is x below 150 and y above 425. Releases elsewhere are
    // ignored and do not reset the count.
    if (!(p.x < 0.15f * w && p.y > 0.85f * h)) return;
    pressTimes.push_back(now);
    // At least 1, because front() below needs a list that is not empty.
    const std::size_t needed = static_cast<std::size_t>(std::max(1, presses()));
    while (pressTimes.size() > needed) pressTimes.erase(pressTimes.begin());
    if (pressTimes.size() < needed) return;
    // With 3 presses in 2 s, releases at 10.0, 10.5 and 11.9 toggle the panel (10.0 > 9.9); a
    // third at 12.0 does not, as 10.0 > 10.0 fails. Clearing the list makes the next toggle need a
    // full new set.
    if (pressTimes.front() > now - pressesDuration()) {
        pressTimes.clear();
        SetShown(!shown());
    }
}

void DebugPanel::UpdateOpening() {
    if (engine::Input::GetMouseButtonUp(0)) {
        OnPointerReleased(engine::Input::mousePosition(), engine::Time::realtimeSinceStartup());
        // Returns here so that a release reported both as mouse and as touch counts once in the
        // gesture.
        return;
    }
    if (const engine::Touch* t = engine::Input::FindTouch(0); t && t->phase == engine::TouchPhase::Ended)
        OnPointerReleased(t->position, engine::Time::realtimeSinceStartup());
}

void DebugPanel::Update() { UpdateOpening(); }

void DebugPanel::OnApplicationQuit() {
    // The shown() test matters: pausedWhenOpened stays true after a close, and without the test a
    // pause the game took since would be lifted.
    if (shown()) UnpauseStep();
}

}  // namespace KestruneTools
