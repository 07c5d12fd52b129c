#pragma once
// A settings button: a click of `button` (when set) calls OnOpenSettingsPressed, which shows
// the settings window.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class OpenSettings : public engine::Component {
public:
    // Values of the template.
    engine::Ref<ui::Button> button;  // may be absent

    // SettingsWindow::Show().
    virtual void OnOpenSettingsPressed();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(OpenSettings, (engine::Component), (button), (), ())
};

}  // namespace KestruneTools::UI
