#pragma once
// Developer shortcut: the S key (through the shortcut service, so only in the Develop build
// and never while a text field has focus) loads the scene named nextScene in place of the
// current one.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Sewing {

class SceneSwitcher : public engine::Component {
public:
    std::string nextScene = "Scene 2";

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(SceneSwitcher, (), (nextScene), (), ())
};

}  // namespace Sewing
