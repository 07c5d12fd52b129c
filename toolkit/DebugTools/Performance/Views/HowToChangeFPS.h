#pragma once
// How the editor-only frame-rate cap slows the game.
#include <boost/describe/enum.hpp>

namespace KestruneTools::DebugTools {

enum class HowToChangeFPS { ApplicationTargetFrameRate = 0, Sleep = 1 };
BOOST_DESCRIBE_ENUM(HowToChangeFPS, ApplicationTargetFrameRate, Sleep)

}  // namespace KestruneTools::DebugTools
