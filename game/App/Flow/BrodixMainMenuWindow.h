#pragma once
// The main menu over a live level between levels: the level's name and difficulty, for a bonus
// level its description and icon, the skins shop's button with its markers, and Play. Play
// acts when the finger goes down on the button, or on any new touch that lands outside the UI
// (checked after all per-frame work, so a touch a button took in the same frame is over the
// UI). A touch that was already down when the menu opened must be lifted first.
//
// Result flags, cleared by Show and read by the screen flow when the menu closes:
// PlayButtonPressed, SkinsButtonPressed (HomeButtonPressed is cleared and never set). A Play
// press is taken once per showing; while the toys closet is on screen it is ignored.
#include "game/App/UI/Viv3AWindow.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Events/EventInterfaces.h"

#include <boost/describe/class.hpp>

#include <string>

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace Brodix {
class DifficultyLabel;
class UISpark;
}  // namespace Brodix

namespace Brodix::UI {

class SimpleTutorial;

class BrodixMainMenuWindow : public Viv3AWindow {
public:
    // Values of the template.
    engine::Ref<ui::Label> levelText;
    engine::Ref<ui::Button> playButton;
    engine::Ref<ui::Button> _skinsButton;
    engine::Ref<SimpleTutorial> simpleTutorial;  // not read
    engine::Ref<DifficultyLabel> _difficulityLabel;
    engine::Ref<engine::SceneObject> _skinsAvailableParent;  // a line skin became available
    engine::Ref<UISpark> _spark;                             // a line skin can be bought now
    engine::Ref<ui::Label> _hintText;                        // a bonus level's description
    engine::Ref<ui::Image> _levelIcon;                       // the level kind's icon

    // Result flags.
    bool PlayButtonPressed = false;
    bool SkinsButtonPressed = false;
    bool HomeButtonPressed = false;

    // "UI_BonusLevel" translated on a bonus level, else the shown level's location name.
    static std::string LevelName();

    void Show() override;
    // Shows or hides the level's name; nothing while the closet is on and visible.
    void ShowLevelText(bool show);
    void OnPlayPressed();
    void OnSkinsButtonPressed();
    bool previousTouch() const { return _previousTouch; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool _previousTouch = false;

    BOOST_DESCRIBE_CLASS(BrodixMainMenuWindow, (Viv3AWindow),
                         (levelText, playButton, _skinsButton, simpleTutorial, _difficulityLabel, _skinsAvailableParent,
                          _spark, _hintText, _levelIcon),
                         (), ())
};

// The pointer-down trigger on the Play button: Play acts when the finger goes down.
class PlayPointerDown : public engine::Component, public ui::IPointerDownHandler {
public:
    engine::Ref<BrodixMainMenuWindow> menu;
    void OnPointerDown(ui::PointerEventData&) override;

    BOOST_DESCRIBE_CLASS(PlayPointerDown, (engine::Component), (menu), (), ())
};

}  // namespace Brodix::UI
