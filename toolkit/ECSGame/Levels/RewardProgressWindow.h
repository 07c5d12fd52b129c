#pragma once
// The end-of-level window of progress skins: adds the level's percent to the skin being
// unlocked with an animated fill, and goes on to the next level; when the fill reaches 100 %
// the unlock window takes over. Each time it is shown a routine (on the window manager)
// hides the buttons, runs the win fill, and then (if the window is still shown) shows the
// multiply button only with ads, waits a second of game time and for any running fill, and
// shows the restart button (below 100 % and with ads) and the next button.
//
// GivingRewardAnimated serialises fills through `showingAnim`: a fill waits for the running
// one. Over 0.5 game seconds the fill eases (smooth-step) from the old progress to the new,
// ending exactly on it. `showingAnim` is cleared however the fill ends (also when its window
// is destroyed meanwhile), so a later fill is never blocked. With no skin left to unlock
// (index -1) the progress is still added but no skin is shown or offered.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/Levels/EndLevelWindow.h"
#include "toolkit/ECSGame/ProgressSkinController.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace KestruneTools::ECSGame::Levels {

class RewardProgressWindow : public EndLevelWindow {
public:
    enum class AdType { forWin = 0, forAd = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(AdType, forWin, forAd)

    // Values of the template.
    engine::Ref<ui::Button> nextLevelButton;
    engine::Ref<engine::SceneObject> multiplyRewardButton;  // watch-ad buttons' objects
    engine::Ref<engine::SceneObject> restartLevelButton;
    engine::Ref<ui::Image> skinIco;
    engine::Ref<ui::Image> skinIcoFilled;
    engine::Ref<ui::Label> progressText;

    // State.
    bool showingAnim = false;  // a fill is running

    static RewardProgressWindow* Show();
    std::string shownText() const override { return EndLevelWindow::shownText() + "\nCOMPLETED!"; }
    static ProgressSkinController* controller();

    // Adds the progress and animates the fill; await from a routine.
    engine::Routine GivingRewardAnimated(AdType type) {
        return GivingRewardAnimatedOf(engine::Ref<RewardProgressWindow>(this), type);
    }
    static engine::Routine GivingRewardAnimatedOf(engine::Ref<RewardProgressWindow> window, AdType type);
    // Hides the multiply button, then runs the multiplied fill.
    void OnMultiplyRewardPressed();
    void UpdateFillValue(float value);
    // Hides the window, moves on to the next location, shows the main menu.
    void GoToNextLevel();
    void OnNextLevelPressed() { GoToNextLevel(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static engine::Routine Showing(engine::Ref<RewardProgressWindow> window);

    BOOST_DESCRIBE_CLASS(RewardProgressWindow, (EndLevelWindow),
                         (nextLevelButton, multiplyRewardButton, restartLevelButton, skinIco, skinIcoFilled,
                          progressText),
                         (), ())
};

}  // namespace KestruneTools::ECSGame::Levels
