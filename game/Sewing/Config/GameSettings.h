#pragma once
// The game's look settings (content/settings/GameSettings.json; the defaults below without
// it): the outline colours of cloth parts shown as wrong or right. With alpha 0 an outline
// starts invisible and its users fade the alpha in.
#include "platform/render/Color.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

namespace Brodix {

class GameSettings : public KestruneTools::SettingsScriptable<GameSettings> {
public:
    render::Color wrongPartOutlineColor{1.0f, 0.25f, 0.4f, 0.0f};
    render::Color rightPartOutlineColor{1.0f, 0.25f, 0.4f, 0.0f};

    BOOST_DESCRIBE_CLASS(GameSettings, (), (wrongPartOutlineColor, rightPartOutlineColor), (), ())
};

}  // namespace Brodix
