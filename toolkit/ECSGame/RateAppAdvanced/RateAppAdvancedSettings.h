#pragma once
// The settings asset of a fuller rating flow: its two windows, the delay before the first ask
// and between asks (seconds) and how many asks there are. Nothing in this game reads the
// delays and the count; the windows open through the toolkit's window system.
#include "toolkit/ECSGame/RateAppAdvanced/DoYouLikeOurGameSettings.h"
#include "toolkit/ECSGame/RateAppAdvanced/MessageToDevelopersSettings.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

namespace KestruneTools::ECSGame {

class RateAppAdvancedSettings : public SettingsScriptable<RateAppAdvancedSettings> {
public:
    DoYouLikeOurGameSettings doYouLikeWindow;
    MessageToDevelopersSettings messageToDevelopersWindow;
    float startDelay = 300;
    float nextDelay = 86400;
    int attempts = 3;

    BOOST_DESCRIBE_CLASS(RateAppAdvancedSettings, (),
                         (doYouLikeWindow, messageToDevelopersWindow, startDelay, nextDelay, attempts), (), ())
};

}  // namespace KestruneTools::ECSGame
