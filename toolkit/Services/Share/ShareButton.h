#pragma once
// A button that shares a text (with the store link below it when `addGameLink` is set)
// through ShareManager, without waiting for the result. It binds the ui::Button on its own
// object at creation.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::Share {

class ShareButton : public engine::Component {
public:
    // Values of the template.
    std::string title;
    std::string text;
    bool addGameLink = true;

    // The text, or text + "\n" + ShareSettings' gameLink; shared with the title.
    void OnSharePressed();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ShareButton, (engine::Component), (title, text, addGameLink), (), ())
};

}  // namespace KestruneTools::Share
