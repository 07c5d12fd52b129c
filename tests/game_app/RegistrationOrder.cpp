// The type registry is shared by every test of this binary, and a game root creates its
// controllers in the order their classes were registered. Tests that register one module's
// types alone (the closet's, the rate-us window's) would otherwise decide that order by which
// of them ran first, so the game's records and controllers are registered before any test.
#include "game/App/GameRecords.h"
#include "platform/reflect/Registry.h"

namespace {

const bool registeredFirst = [] {
    Brodix::GameRecords::RegisterAll(reflect::Registry::Default());
    return true;
}();

}  // namespace
