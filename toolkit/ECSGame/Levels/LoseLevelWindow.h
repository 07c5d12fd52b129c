#pragma once
// The lost-level window: "<location>\nFAILED!", a restart button, and a continue-for-an-ad
// button that shows only while ads are enabled (never, with the ads module switched off).
// Show() opens it `showingDelay` real seconds later.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/ECSGame/Levels/EndLevelWindow.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Levels {

class LoseLevelWindow : public EndLevelWindow {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> continueForAdButton;  // the watch-ad button's object
    engine::Ref<ui::Button> restartLevelButton;
    float showingDelay = 0.5f;

    static void Show();
    std::string shownText() const override { return EndLevelWindow::shownText() + "\nFAILED!"; }
    // Hides the window; the level goes from lost back to playing.
    virtual void OnContinueAdWatched();

protected:
    void Awake() override;
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(LoseLevelWindow, (EndLevelWindow), (continueForAdButton, restartLevelButton, showingDelay), (),
                         ())
};

}  // namespace KestruneTools::ECSGame::Levels
