#pragma once
// The game's game-time controller: the framework keeps the online and offline totals, and time
// spent away from the game has no effect on play.
#include "toolkit/ECSGame/GameTimeController.h"

namespace Brodix {

class BrodixGameTime : public KestruneTools::ECSGame::GameTimeController {
public:
    void ApplyOfflineTime(float /*seconds*/, KestruneTools::ECSGame::OfflineType /*type*/) override {}
};

}  // namespace Brodix
