#pragma once
// Whether the tutorial is switched on by default in the Develop build mode.
#include "toolkit/core/Settings/SettingsScriptable.h"

namespace KestruneTools::ECSGame::Tutorial {

class TutorialSettings : public SettingsScriptable<TutorialSettings> {
public:
    bool enabledByDefaultInDevelop = true;

    BOOST_DESCRIBE_CLASS(TutorialSettings, (), (enabledByDefaultInDevelop), (), ())
};

}  // namespace KestruneTools::ECSGame::Tutorial
