#pragma once
// The bonus-level offer between regular levels. Showing it clears the press guard and
// PlayPressed, takes the config of the next bonus level from the levels view, writes its name
// followed directly by the bonus number ("Sew3"), shows the play button, hides the free-play
// and no-thanks buttons, and shows no-thanks GameConfig.noThanksDelay seconds of real time later.
//   play:       a rewarded video (specialLevel_rv); earned, PlayPressed is set and the window
//               closes; the press guard is cleared either way.
//   play free:  PlayPressed is set and the window closes, no ad (only where a layout shows it).
//   no thanks:  an interstitial (specialLevel_skip_fs), then the window closes.
// Only one press counts until the ad it asked for has completed; completions that arrive after
// the window was hidden do nothing (WindowShowing). The flow reads PlayPressed on Closed.
#include "game/App/Levels/LevelConfig.h"
#include "game/App/UI/Viv3AWindow.h"
#include "game/App/Windows/WindowShowing.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <string>


namespace Brodix::UI {

class BrodixSpecialLevelWindow : public Viv3AWindow {
public:
    static constexpr const char* kTemplate = "templates/Windows/BrodixSpecialLevelWindow";

    // Values of the template.
    engine::Ref<ui::Button> playButton;
    engine::Ref<ui::Button> playFreeButton;
    engine::Ref<ui::Button> noThanksButton;
    engine::Ref<ui::Label> _levelName;
    engine::Ref<ui::Label> _description;  // left as the layout has it

    // The result: the bonus level is to be played.
    bool PlayPressed = false;

    // The offered level's config (a copy taken at Show; the default config without a levels view).
    const LevelConfig& bonusLevelConfig() const { return _bonusLevelConfig; }
    std::string SpecialLevelName() const { return _bonusLevelConfig.name; }
    // The bonus template index of the next bonus level (-1 without a levels view or controller).
    static int SpecialLevelIndex();

    void Show() override;
    void Close() override;

    void OnPlayPressed();
    void OnPlayFreePressed();
    void OnNoThanksPressed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RevealNoThanks();

    LevelConfig _bonusLevelConfig;
    WindowShowing showing_;

    BOOST_DESCRIBE_CLASS(BrodixSpecialLevelWindow, (Viv3AWindow),
                         (playButton, playFreeButton, noThanksButton, _levelName, _description), (), ())
};

}  // namespace Brodix::UI
