#pragma once
#include <boost/describe/enum.hpp>

namespace KestruneTools::ECSGame {

// Auto: the engine's frames drive the root's loop and view controllers exist.
// Manual: only explicit steps (UpdateManual, RunGame) advance the controllers; no views.
enum class GameRunningType { Auto = 0, Manual = 1 };
BOOST_DESCRIBE_ENUM(GameRunningType, Auto, Manual)

}  // namespace KestruneTools::ECSGame
