#pragma once
// The in-level restart button: pressable once a hole has been captured (and again not once
// every capture has been undone), sparkling while every hole is taken but some stitch is
// wrong. Its press restarts the level through the screen flow (LevelLinks::restartLevel).
#include "game/App/Level/UISpark.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/core/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixRestartButton : public KestruneTools::ComponentHasInstance<BrodixRestartButton> {
public:
    engine::Ref<ui::Button> _button;
    engine::Ref<UISpark> _spark;

    void SetInteractable(bool interactable);
    void SetSpark(bool on);

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(BrodixRestartButton, (), (_button, _spark), (), ())
};

}  // namespace Brodix
