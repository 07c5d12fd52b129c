#pragma once
// The badge of the running income multipliers: on each physics step `activeParent` is active
// exactly while some multiplier runs, and then shows "x<product>" and "(<time left>)". With
// none running the labels keep their last text. Asking also removes expired multipliers.
// Without a money controller the badge is hidden.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Player::Money {

class IncomeMultiplierView : public engine::Component {
public:
    // Values of the template; each may be absent.
    engine::Ref<engine::SceneObject> activeParent;
    engine::Ref<ui::Label> multiplierLabel;
    engine::Ref<ui::Label> remainingTime;

    // One refresh (what each physics step does).
    void UpdateView();

protected:
    void FixedUpdate() override { UpdateView(); }

    BOOST_DESCRIBE_CLASS(IncomeMultiplierView, (engine::Component), (activeParent, multiplierLabel, remainingTime), (),
                         ())
};

}  // namespace KestruneTools::ECSGame::Player::Money
