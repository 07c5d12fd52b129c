#pragma once
// The "ECS_PLAYER_MONEY" item of the "ECS" tab: multiplies the player's coins by 10 or by 0.1
// through the game root's money controller (DebugMultiply: a balance of 0 or less becomes 1).
// Without a game root or a money controller the buttons log an error and change nothing.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/ECSModuleDebugPanel.h"

#include <boost/describe/class.hpp>

namespace KestruneTools {

class PlayerMoneyDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_PLAYER_MONEY"; }
    std::string tab() const override { return "ECS"; }

    DebugButton* x10 = nullptr;
    DebugButton* div10 = nullptr;

    static void Multiply(double multiplier);

    BOOST_DESCRIBE_CLASS(PlayerMoneyDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
};

}  // namespace KestruneTools
