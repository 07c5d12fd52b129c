#pragma once
// The keys of the game's sound effects, by which gameplay, the level manager and the result
// windows ask BrodixSoundManager::Play for a sound. Values are fixed (templates name them).
//   ButtonClick    a button with ButtonOnClickSound left at its default, on click
//   WinLevel       a level won
//   Undo           no code path; for a button's ButtonOnClickSound
//   ThreadingHole  the thread entering a hole; a dot reached in the dot-to-dot mode
//   WinStar1..3    the win window showing the first, second and third earned star
//   coin1          the win window, one second into its coin payout; coin2, coin3 only
//                  through PlayCoin; coin4 never played by code
//   Salute         the win window when its coin payout starts
//   None           a placeholder, never played
#include <boost/describe/enum.hpp>

namespace Brodix {

enum class SoundPlacement {
    ButtonClick = 0,
    WinLevel = 1,
    Undo = 2,
    ThreadingHole = 3,
    WinStar1 = 4,
    WinStar2 = 5,
    WinStar3 = 6,
    coin1 = 7,
    coin2 = 8,
    coin3 = 9,
    coin4 = 10,
    Salute = 11,
    None = 12,
};
BOOST_DESCRIBE_ENUM(SoundPlacement, ButtonClick, WinLevel, Undo, ThreadingHole, WinStar1, WinStar2, WinStar3, coin1,
                    coin2, coin3, coin4, Salute, None)

}  // namespace Brodix
