#pragma once
// The hand-skins page of the skins window: a SkinTabContents over the root's HandSkinController.
#include "game/App/Skins/HandSkinController.h"
#include "game/App/Store/SkinTabContents.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class SkinTabContents_Hand : public SkinTabContents {
public:
    engine::Ref<ui::Button> _getCoinsButton;  // pulses when a press cannot pay for a skin

    BrodixSkinController* SkinController() const override;
    ui::Button* GetCoinsButton() const override { return _getCoinsButton.get(); }

    BOOST_DESCRIBE_CLASS(SkinTabContents_Hand, (SkinTabContents), (_getCoinsButton), (), ())
};

}  // namespace Brodix
