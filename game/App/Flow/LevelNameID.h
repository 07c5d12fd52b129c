#pragma once
// The level badge: the level kind's icon and its short name followed by the level number, in
// the kind's colour (LevelsConfig). Published as LevelNameID::instance().
#include "game/App/LevelType.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace Brodix::UI {

class LevelNameID : public KestruneTools::ComponentHasInstance<LevelNameID> {
public:
    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Label> _text;

    // Nothing changes without a config for the kind (logged).
    void SetLevel(LevelType levelType, int index);

    BOOST_DESCRIBE_CLASS(LevelNameID, (), (_icon, _text), (), ())
};

}  // namespace Brodix::UI
