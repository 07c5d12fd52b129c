/*
 * Maps an unbounded level index to one of the designed templates and allows a move onward only
 * from the win or lose state. The mapping depends on index, count and salt alone, so changing the
 * count or salt can reassign later levels.
 */
#include "toolkit/ECSGame/LevelBasedController.h"

#include "platform/base/Log.h"
#include "toolkit/core/Utils/Hashing.h"

namespace KestruneTools::ECSGame::Locations {

int LevelBasedController::TemplateIndFor(int locationInd, int count, std::int64_t salt) {
    // With a count of 5, levels 0 to 4 map to themselves and level 5 onward is hashed into 0 to 4.
    if (locationInd < count) return locationInd;
    if (count == 0) return locationInd;  // nothing to pick from; never divide by zero
    // Added as unsigned because signed overflow would be undefined; this sum wraps.
    const std::uint64_t sum = static_cast<std::uint64_t>(salt) + static_cast<std::uint64_t>(static_cast<std::int64_t>(locationInd));
    const std::int64_t h = Utils::ToHash(static_cast<std::int64_t>(sum));
    // A negative count (no regular sequence) keeps the remainder's rule: 0 for -1.
    return static_cast<int>(Utils::AbsLow32(h) % count);
}

int LevelBasedController::GetTemplateInd(int locationInd) const {
    const int count = locationsCount();
    if (count == 0) {
        engine::Log::Error("Level {0} has no designed template to show it (template count {1})", locationInd, count);
    }
    return TemplateIndFor(locationInd, count, levelsSalt());
}

bool LevelBasedController::canChangePrivate() const {
    const Level::State s = state();
    return s == Level::State::win || s == Level::State::lose;
}

}  // namespace KestruneTools::ECSGame::Locations
