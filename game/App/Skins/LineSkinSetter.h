#pragma once
// Keeps a thread look (its `skin`, the level's sewing manager) on the root's active line skin.
#include "toolkit/HcUtils/Characters/CharacterSkinSetter.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class LineSkinSetter : public HcUtils::CharacterSkinSetter {
public:
    HcUtils::ISkinController* controller() const override;

    BOOST_DESCRIBE_CLASS(LineSkinSetter, (HcUtils::CharacterSkinSetter), (), (), ())
};

}  // namespace Brodix
