#pragma once
// The rating flow's "message to the developers" window: the player's message field and the
// look shown while it is being sent. No behaviour of its own beyond the window's.
// `message` names the object that carries the text input field.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame {

class MessageToDevelopersWindow : public UI::Window {
public:
    engine::Ref<engine::SceneObject> message;
    engine::Ref<engine::SceneObject> isSending;

    BOOST_DESCRIBE_CLASS(MessageToDevelopersWindow, (UI::Window), (message, isSending), (), ())
};

}  // namespace KestruneTools::ECSGame
