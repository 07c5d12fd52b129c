#pragma once
// Where an ad is requested from. The value's name is the text the publisher SDK receives with
// the request: "_fs" names an interstitial, "_rv" a rewarded video (NONE is the mid-level
// interstitial). The values are fixed; the SDK's reports count by these names.
#include <boost/describe/enum.hpp>

#include <string>

namespace Brodix {

enum class AdPlacement {
    NONE = 0,
    winLevel_x2_rv = 1,
    winLevel_x5_rv = 2,
    core_skip_rv = 3,
    core_undo_fs = 4,
    core_undo_rv = 5,
    core_restart_fs = 6,
    winLevel_restart_fs = 7,
    winLevel_next_fs = 8,
    core_restart_rv = 9,
    winLevel_noThanks_fs = 10,
    loseLevel_restart_fs = 11,
    loseLevel_skip_rv = 12,
    specialLevel_rv = 13,
    getCoins_rv = 14,
    core_hint_rv = 15,
    winLevel_fs_beforeShown = 16,
    core_pupup_hint_rv = 17,
    bonusLevel_continue_rv = 18,
    closet_level_unlock_rv = 19,
    specialLevel_skip_fs = 20,
    bonusLevel_skip_fs = 21,
    core_homePressed_fs = 22,
};
BOOST_DESCRIBE_ENUM(AdPlacement, NONE, winLevel_x2_rv, winLevel_x5_rv, core_skip_rv, core_undo_fs, core_undo_rv,
                    core_restart_fs, winLevel_restart_fs, winLevel_next_fs, core_restart_rv, winLevel_noThanks_fs,
                    loseLevel_restart_fs, loseLevel_skip_rv, specialLevel_rv, getCoins_rv, core_hint_rv,
                    winLevel_fs_beforeShown, core_pupup_hint_rv, bonusLevel_continue_rv, closet_level_unlock_rv,
                    specialLevel_skip_fs, bonusLevel_skip_fs, core_homePressed_fs)

// The name sent to the SDK; a value outside the list is sent as its number.
std::string AdPlacementName(AdPlacement placement);

}  // namespace Brodix
