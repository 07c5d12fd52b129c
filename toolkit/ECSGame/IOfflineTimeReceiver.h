#pragma once
#include "toolkit/ECSGame/OfflineType.h"

namespace KestruneTools::ECSGame {

// A controller told how much time passed while the game was not running.
class IOfflineTimeReceiver {
public:
    virtual ~IOfflineTimeReceiver() = default;
    virtual void ApplyOfflineTime(float seconds, OfflineType type) = 0;
};

}  // namespace KestruneTools::ECSGame
