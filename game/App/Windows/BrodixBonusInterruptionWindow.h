#pragma once
// Shown over a bonus level that has just been entered when its countdown runs out. Showing it
// clears the press guard and ContinuePressed and fills it from the current bonus level's config:
// the name followed directly by the bonus number and the kind's name, both in the kind's
// colour, and the kind's icon. No thanks appears GameConfig.noThanksDelay seconds of real time
// later. While it is open the finger tutorial is hidden; closing fades it back in.
//   continue:  a rewarded video (bonusLevel_continue_rv); earned, ContinuePressed is set and the
//              window closes; the press guard is cleared either way.
//   no thanks: an interstitial (bonusLevel_skip_fs), then the window closes.
// Without a config for the current bonus level (none, or the regular kind's, which the levels view
// answers when no bonus level is found) it logs "No bonus level config" and keeps
// whatever it showed. Only one press counts until the ad has completed; completions after the
// window was hidden do nothing (WindowShowing).
//
// The finger tutorial is reached through showFingerTutorial (show, instant), which its owner
// fills; unset, nothing is shown or hidden.
#include "game/App/Levels/LevelConfig.h"
#include "game/App/UI/Viv3AWindow.h"
#include "game/App/Windows/WindowShowing.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>


namespace Brodix::UI {

class BrodixBonusInterruptionWindow : public Viv3AWindow {
public:
    static constexpr const char* kTemplate = "templates/Windows/BrodixBonusInterruptionWindow";

    static inline std::function<void(bool show, bool instant)> showFingerTutorial;

    // Values of the template.
    engine::Ref<ui::Label> _name;
    engine::Ref<ui::Label> _type;
    engine::Ref<ui::Image> _levelIcon;
    engine::Ref<ui::Button> _continueButton;
    engine::Ref<ui::Button> _noThanksButton;

    // The result: the bonus level goes on.
    bool ContinuePressed = false;

    const LevelConfig& levelConfig() const { return _levelConfig; }
    // The bonus template index of the current bonus level (-1 without a levels view or controller).
    static int SpecialLevelIndex();

    void Show() override;
    // The base close, then the finger tutorial fades back in.
    void Close() override;
    // The name label: config name followed directly by `index`, and the icon.
    void SetLevel(const LevelConfig& config, int index);

    void OnContinuePressed();
    void OnNoThanksPressed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RevealNoThanks();

    LevelConfig _levelConfig;
    WindowShowing showing_;

    BOOST_DESCRIBE_CLASS(BrodixBonusInterruptionWindow, (Viv3AWindow),
                         (_name, _type, _levelIcon, _continueButton, _noThanksButton), (), ())
};

}  // namespace Brodix::UI
