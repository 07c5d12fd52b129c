#pragma once
// The line-skins page of the skins window: a SkinTabContents over the root's LineSkinController.
#include "game/App/Skins/LineSkinController.h"
#include "game/App/Store/SkinTabContents.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class SkinTabContents_Line : public SkinTabContents {
public:
    engine::Ref<ui::Button> _getCoinsButton;  // pulses when a press cannot pay for a skin

    BrodixSkinController* SkinController() const override;
    ui::Button* GetCoinsButton() const override { return _getCoinsButton.get(); }

    BOOST_DESCRIBE_CLASS(SkinTabContents_Line, (SkinTabContents), (_getCoinsButton), (), ())
};

}  // namespace Brodix
