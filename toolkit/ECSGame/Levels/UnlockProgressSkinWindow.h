#pragma once
// Offers the progress skin whose fill reached 100 %: take it (the free button) or let it go
// (close). Each time it is shown a routine (on the window manager) shows the skin filled,
// waits for the answer, hides the window, takes or declines the skin (the progress restarts
// either way), moves on to the next location and shows the main menu. A window hidden before
// any answer ends its routine without acting, so a later showing cannot act twice. With no
// skin left to unlock nothing is offered.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/ECSGame/ProgressSkinController.h"
#include "toolkit/ECSGame/WinnableLocationsController.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Levels {

class UnlockProgressSkinWindow : public UI::Window {
public:
    // Values of the template.
    engine::Ref<ui::Image> ico;
    engine::Ref<ui::Image> icoFilled;
    engine::Ref<engine::SceneObject> unlockButton;  // the watch-ad variant; hidden
    engine::Ref<ui::Button> unlockFreeButton;

    // State.
    bool answerReceived = false;
    bool unlock = false;  // the player takes the skin

    // Shows the window unless no skin is left to unlock.
    static UnlockProgressSkinWindow* Show();
    void ReceiveAnswer(bool value);
    void OnAdWatched() { ReceiveAnswer(true); }
    // Declines the skin; the routine hides the window.
    void OnClosePressed() override { ReceiveAnswer(false); }

    static ProgressSkinController* progressSkin();
    static Locations::WinnableLocationsController* levels();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static engine::Routine Asking(engine::Ref<UnlockProgressSkinWindow> window);

    BOOST_DESCRIBE_CLASS(UnlockProgressSkinWindow, (UI::Window), (ico, icoFilled, unlockButton, unlockFreeButton), (),
                         ())
};

}  // namespace KestruneTools::ECSGame::Levels
