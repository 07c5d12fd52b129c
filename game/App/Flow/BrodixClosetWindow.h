#pragma once
// The screen over the toys closet: the skins shop's button with its markers. Its one result
// flag, SkinsButtonPressed, is cleared by Show and read by the screen flow when it closes.
#include "game/App/UI/Viv3AWindow.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

namespace ui {
class Button;
}

namespace Brodix {
class UISpark;
}

namespace Brodix::UI {

class BrodixClosetWindow : public Viv3AWindow {
public:
    // Values of the template.
    engine::Ref<ui::Button> _skinsButton;
    engine::Ref<engine::SceneObject> _skinsAvailableParent;
    engine::Ref<UISpark> _spark;

    // Result flag.
    bool SkinsButtonPressed = false;

    void Show() override;
    void OnSkinsButtonPressed();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(BrodixClosetWindow, (Viv3AWindow), (_skinsButton, _skinsAvailableParent, _spark), (), ())
};

}  // namespace Brodix::UI
