#pragma once
// Tells the player that a new thread skin can now be bought, with its icon; its one button
// closes the window (the screen flow then opens the skins window).
//
// Built on the toolkit's Window; the game windows' common base takes over Show and Close when
// it exists.
#include "game/App/Skins/BrodixSkinViewConfig.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class NewSkinWindow : public KestruneTools::UI::Window {
public:
    // --- Set in the template ---
    engine::Ref<ui::Button> _tryButton;
    engine::Ref<ui::Image> _skinImage;

    bool _buttonPressed = false;

    virtual void Show();
    virtual void Close();
    // The skin's icon on the window.
    void SetSkin(const BrodixSkinViewConfig& config);
    void OnTryButtonPressed() { Close(); }

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(NewSkinWindow, (KestruneTools::UI::Window), (_tryButton, _skinImage), (), ())
};

}  // namespace Brodix
