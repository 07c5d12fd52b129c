#pragma once
// Base of the windows shown when a level ends. Each time it is shown it clears the level
// caption, writes `shownText` (the location's name, a derived window adds its verdict) into
// `shownTextLabel` and vibrates. The ads module is switched off, so `proposeAds` is false and
// the windows take their no-ads paths.
//
// Routines of these windows run on the window manager, not on the window, so that a routine
// goes on when its window is hidden meanwhile; each one holds its window by engine::Ref and
// stops once the window is gone.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/WinnableLocationsController.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::ECSGame::Levels {

class EndLevelWindow : public UI::Window {
public:
    // Values of the template.
    engine::Ref<engine::SceneObject> buttonsParent;
    engine::Ref<ui::Label> shownTextLabel;  // may be absent

    virtual std::string shownText() const;
    // Hides the window, restarts the location and shows the main menu.
    virtual void OnRestartLevelPressed();

    static bool proposeAds() { return false; }
    static Locations::WinnableLocationsController* levelsController();

protected:
    void OnEnable() override;
    // Starts a routine on the window manager (on the window itself without one).
    void StartOnManager(engine::Routine routine);

    BOOST_DESCRIBE_CLASS(EndLevelWindow, (UI::Window), (buttonsParent, shownTextLabel), (), ())
};

}  // namespace KestruneTools::ECSGame::Levels
