#pragma once
// The rating flow's "do you like our game?" window: five star buttons with their checked
// looks, the look shown once stars are chosen, and OK. Its template holds it all; it has no
// behaviour of its own beyond the window's.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools::ECSGame {

class DoYouLikeOurGameWindow : public UI::Window {
public:
    std::vector<engine::Ref<ui::Button>> starButtons;
    std::vector<engine::Ref<engine::SceneObject>> starChecked;
    engine::Ref<engine::SceneObject> starsSelected;
    engine::Ref<ui::Button> okButton;

    BOOST_DESCRIBE_CLASS(DoYouLikeOurGameWindow, (UI::Window), (starButtons, starChecked, starsSelected, okButton), (), ())
};

}  // namespace KestruneTools::ECSGame
