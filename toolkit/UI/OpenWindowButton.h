#pragma once
// Put beside a button: a click shows the manager's window whose object is named `windowName`
// (exactly). A name that matches no window is logged.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::UI {

class OpenWindowButton : public engine::Component {
public:
    // Values of the template.
    std::string windowName;

    void Open();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(OpenWindowButton, (engine::Component), (windowName), (), ())
};

}  // namespace KestruneTools::UI
