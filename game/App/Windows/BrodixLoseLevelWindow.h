#pragma once
// The window shown when a level ends without a star. Each time it is enabled it clears its
// press guard and its result, writes "<level name> Failed", hides its two buttons, vibrates,
// and half a second of game time later shows the buttons and vibrates lightly.
//   restart: an interstitial (loseLevel_restart_fs), then the window closes (no flag set);
//   skip:    a rewarded video under the same placement; earned, SkipPressed is set and the
//            window closes; not earned, the window stays open and the press guard is cleared.
// Only one press counts until the ad it asked for has completed. The screen flow subscribes
// to Closed and reads SkipPressed. Completions belong to the window's showing (WindowShowing):
// one that arrives after the window was hidden does nothing.
#include "game/App/UI/Viv3AWindow.h"
#include "game/App/Windows/WindowShowing.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <string>


namespace Brodix::UI {

class BrodixLoseLevelWindow : public Viv3AWindow {
public:
    static constexpr const char* kTemplate = "templates/Windows/BrodixLoseLevelWindow";
    // The buttons appear this long (game time) after the window is enabled.
    static constexpr float kButtonsDelay = 0.5f;

    // Values of the template.
    engine::Ref<ui::Button> restartButton;
    engine::Ref<ui::Button> skipLevelButton;
    engine::Ref<engine::SceneObject> _buttonsParent;  // holds both buttons
    engine::Ref<ui::Label> shownTextLabel;
    float showingDelay = 0.5f;  // kept for the layout; the reveal waits kButtonsDelay

    // The result: the skip's video was earned.
    bool SkipPressed = false;

    // The shown level's name followed by " Failed".
    virtual std::string shownText() const;

    void Show() override;
    void Close() override;

    // The buttons' handlers (bound at creation; also callable from a layout's ButtonCall).
    void OnRestartPressed();
    void OnSkipPressed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Revealing();

    WindowShowing showing_;

    BOOST_DESCRIBE_CLASS(BrodixLoseLevelWindow, (Viv3AWindow),
                         (restartButton, skipLevelButton, _buttonsParent, shownTextLabel, showingDelay), (), ())
};

}  // namespace Brodix::UI
