#pragma once
// The "ECS_GAME_TIME" item of the "ECS" tab: the debug game speed and the play/pause overlay.
//
// The six speed buttons set DebugSettings.timeSpeed to 0.25, 0.5, 1, 2, 4 and 8; the game
// clock multiplies it into the engine's time scale, so a speed chosen while game time is
// paused (as it is while the panel is open) takes effect when time resumes.
// The show-pause switch shows PlayPauseView::shouldBeShown and stores "ShownInDebug" on each
// change (a live overlay follows at once); it cannot be changed in the Release build mode,
// where the overlay stays hidden. `disabledByReleaseParent` is hidden at creation.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

#include <array>

namespace KestruneTools {

class GameTimeDebugView : public ECSModuleDebugPanel {
public:
    static constexpr std::array<float, 6> kSpeeds{0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f};

    std::string module() const override { return "ECS_GAME_TIME"; }
    std::string tab() const override { return "ECS"; }

    DebugButton* xDot25 = nullptr;
    DebugButton* xDot50 = nullptr;
    DebugButton* x1 = nullptr;
    DebugButton* x2 = nullptr;
    DebugButton* x4 = nullptr;
    DebugButton* x8 = nullptr;
    DebugLabel* disabledByReleaseParent = nullptr;
    DebugToggle* showPause = nullptr;

    static void SetSpeed(float speed);

    BOOST_DESCRIBE_CLASS(GameTimeDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

}  // namespace KestruneTools
