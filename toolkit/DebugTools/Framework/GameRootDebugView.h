#pragma once
// The "ECS_GAMEROOT" item of the "ECS" tab: resetting the entity world and mailing the save.
//
// Reset closes every window of the window manager and then re-initialises the game root's
// world from defaults (nothing is saved by it; the next autosave writes the fresh world). The
// reset button is made usable again each time the item is shown.
// E-mail save mails the save file as base64 text under the title "from debug panel", in the
// background; the result is not shown here. Without a save file nothing is sent and the error
// "the save could not be mailed: ..." is logged.
//
// ResetGame and EmailSave are the actions themselves, shared with the older fixed-layout view
// (ECSCommonDebugView).
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class GameRootDebugView : public ECSModuleDebugPanel {
public:
    static constexpr const char* kEmailReason = "from debug panel";

    std::string module() const override { return "ECS_GAMEROOT"; }
    std::string tab() const override { return "ECS"; }

    DebugButton* resetButton = nullptr;
    DebugButton* emailSaveButton = nullptr;

    // Closes every window, then resets the live game root's world (logged when there is none).
    static void ResetGame();
    // Mails the save; false (logged as an error) when it could not even be started.
    static bool EmailSave();

    BOOST_DESCRIBE_CLASS(GameRootDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

}  // namespace KestruneTools
