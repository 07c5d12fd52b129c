#pragma once
// How one kind of level is presented: its short name, icon, colour and the localisation keys of
// its description and kind name (the main menu and the bonus windows show them).
#include "game/App/LevelType.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Brodix {

struct LevelConfig {
    LevelType type = LevelType::Regular;
    std::string name = "A0";
    render::Sprite icon;
    render::Color color = render::Color::White();
    std::string locDescriptionKey;
    std::string locTypeNameKey;

    // The translation of the key in the player's language (the key itself when the table has
    // no such text); the empty text for an empty key.
    std::string GetDescription() const { return Translate(locDescriptionKey); }
    std::string GetTypeName() const { return Translate(locTypeNameKey); }

    static std::string Translate(const std::string& key);
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (), (type, name, icon, color, locDescriptionKey, locTypeNameKey))

}  // namespace Brodix
