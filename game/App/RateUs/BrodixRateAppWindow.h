#pragma once
// The rate-us request. Each time it is enabled it counts as shown (the controller's
// StateAsShown), switches its stars off and lights them one after another, 0.1 s apart. The
// rate button opens the store page and, once the player is back in the game, marks the
// request as never to show again and closes the window; the close button just closes it.
// Only the first press of either button in a showing counts.
//
// Coming back is told by the focus source: one second after the press, and then every frame
// until the game has the focus. The application's focus answers unless a source was handed
// in (SetFocusSource; the source must outlive its use, null goes back to the application's).
// Its routines belong to the window: hiding it ends the stars and any wait for the focus.
#include "game/App/RateUs/IFocusSource.h"
#include "game/App/RateUs/RateStar.h"
#include "game/App/UI/Viv3AWindow.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {
class BrodixRateAppController;
}

namespace Brodix::UI {

class BrodixRateAppWindow : public Viv3AWindow {
public:
    static constexpr const char* kTemplate = "templates/Windows/BrodixRateAppWindow";

    // Values of the template.
    std::vector<engine::Ref<RateStar>> stars;  // lit in this order
    engine::Ref<ui::Button> rateButton;
    engine::Ref<ui::Button> closeButton;

    // State of this showing.
    bool buttonPressed = false;  // either button was pressed (apart from the base's guard)
    bool Accepted() const { return accepted_; }

    // Makes the window shown (the base's one-press guard is left alone).
    void Show() override;
    void Close() override;
    // The rate button: store page, wait for the player to come back, never again, close.
    void Rate();
    // The close button.
    void CloseButtonPressed();

    // What the screen flow calls where it offers the request: when the controller says it is
    // due, shows the window through the window manager (a copy of kTemplate when it has
    // none); the showing counts itself. Null when not due, or (logged) without a controller
    // or a window manager.
    static BrodixRateAppWindow* ShowIfDue();
    // The root's rate-us controller (null without one).
    static BrodixRateAppController* Controller();
    static void SetFocusSource(const IFocusSource* source);
    static bool hasFocus();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Showing();
    engine::Routine Rating();

    bool accepted_ = false;
    inline static const IFocusSource* focusSource_ = nullptr;

    BOOST_DESCRIBE_CLASS(BrodixRateAppWindow, (Viv3AWindow), (stars, rateButton, closeButton), (), ())
};

}  // namespace Brodix::UI
