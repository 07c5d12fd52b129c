#pragma once
// Keeps a hand look (its `skin`, a Sewing.HandSkin) on the root's active hand skin.
#include "toolkit/HcUtils/Characters/CharacterSkinSetter.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class HandSkinSetter : public HcUtils::CharacterSkinSetter {
public:
    HcUtils::ISkinController* controller() const override;

    BOOST_DESCRIBE_CLASS(HandSkinSetter, (HcUtils::CharacterSkinSetter), (), (), ())
};

}  // namespace Brodix
