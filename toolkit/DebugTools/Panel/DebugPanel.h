#pragma once
// The hidden debug panel of the running scene: a full-screen overlay for developers and
// testers, opened and closed by `openPanelPresses` releases of the primary pointer in the
// top-left corner within `openPanelPressDuration` real seconds (DebugPanelSettings), or by
// OnOpenPressed / OnClosePressed. While it is open game time is paused (a pause that was in
// force before stays after it closes). Outside the Develop build mode it asks once per run
// for the access code on its keypad; in Release it always does, whatever the settings say.
//
// States: hidden; shown with the keypad up (game time paused, code not yet passed); shown.
// A wrong code returns to hidden; closing from either shown state returns to hidden.
//
// Content: at creation it makes one template per item class of the settings' `itemViews`
// (skipping empty entries and the items of `disabledModules`), runs each template's
// OnDebugPanelAwake, groups them into tabs and gives each tab a page (DebugPanelTabView);
// pages build their items when first shown.
//
// The objects: `debugMenuParent` (the panel's root; the panel counts as shown exactly while
// it is active) holds `tabsParent` (the pages); `passwordView` is the keypad. The panel makes
// any of them that are not set. It owns its templates (under an inactive object of its own).
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugPanelTabView.h"
#include "toolkit/DebugTools/Panel/DebugTabStrip.h"
#include "toolkit/DebugTools/Panel/PasswordView.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace KestruneTools {

class DebugPanelSettings;

class DebugPanel : public ComponentHasInstance<DebugPanel> {
public:
    static constexpr float SmallTime = 0.1f;

    // Set in the scene (made at creation when left empty).
    engine::Ref<engine::SceneObject> debugMenuParent;
    engine::Ref<PasswordView> passwordView;
    engine::Ref<engine::Transform> tabsParent;

    // State.
    std::vector<float> pressTimes;  // real times of the recent corner releases, oldest first
    bool passwordPassed = false;    // the right code was entered in this run
    bool pausedWhenOpened = false;  // the last opening paused game time
    float lastClosingTime = 0.0f;
    std::vector<engine::Ref<DebugPanelTabView>> shownTabs;  // one page per tab, in tab order

    // The panel's own controls, drawn by its view.
    DebugButton closeButton{"Close"};
    DebugTabStrip tabView;

    bool shown() const;
    void SetShown(bool show);
    bool shownRecently() const;

    static DebugPanelSettings& settings();
    int presses() const;
    float pressesDuration() const;
    bool startsShown() const;

    void OnOpenPressed() { SetShown(true); }
    void OnClosePressed() { SetShown(false); }
    void OnPasswordEntered(bool passwordCorrect);
    // Whether opening now would ask for the code.
    bool needsPassword() const;

    // The tab strip: titles in tab order, and the page of a tab.
    DebugPanelTabView* page(int tab) const;
    // The tab of that title, -1 when none.
    int FindTab(const std::string& title) const;

    // One pointer release at a screen point (pixels, y up) at a real time: the opening
    // gesture's step. Update feeds it from engine::Input.
    void OnPointerReleased(glm::vec2 screenPoint, float realTime);

    BOOST_DESCRIBE_CLASS(DebugPanel, (), (debugMenuParent, passwordView, tabsParent), (), ())

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void EnsureObjects();
    void InitTabs();
    void PauseStep();
    void UnpauseStep();
    void UpdateOpening();

    engine::Ref<engine::SceneObject> templatesHolder_;
};

}  // namespace KestruneTools
