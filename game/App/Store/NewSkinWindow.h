#pragma once
// Tells the player that a new thread skin can now be bought, with its icon; its one button
// closes the window (the screen flow then opens the skins window).
#include "game/App/Skins/BrodixSkinViewConfig.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Widgets/Button.h"
#include "game/App/UI/Viv3AWindow.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class NewSkinWindow : public UI::Viv3AWindow {
public:
    // --- Set in the template ---
    engine::Ref<ui::Button> _tryButton;
    engine::Ref<ui::Image> _skinImage;

    void Show() override;
    // The skin's icon on the window.
    void SetSkin(const BrodixSkinViewConfig& config);
    void OnTryButtonPressed() { Close(); }

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(NewSkinWindow, (UI::Viv3AWindow), (_tryButton, _skinImage), (), ())
};

}  // namespace Brodix
