#pragma once
// The in-level settings button, published so that the level manager and the menus can show or
// hide it. Its press opens the settings window (through LevelLinks::openSettings).
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixSettingsButton : public KestruneTools::ComponentHasInstance<BrodixSettingsButton> {
public:
    engine::Ref<ui::Button> _button;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(BrodixSettingsButton, (), (_button), (), ())
};

}  // namespace Brodix
