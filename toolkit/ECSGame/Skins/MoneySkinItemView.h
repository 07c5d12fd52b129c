#pragma once
// A skin bought for money, in the money tab.
#include "toolkit/ECSGame/MoneySkin.h"
#include "toolkit/ECSGame/Skins/SkinItemViewT.h"

namespace KestruneTools::ECSGame {

class MoneySkinItemView : public SkinItemViewT<MoneySkin> {
    BOOST_DESCRIBE_CLASS(MoneySkinItemView, (SkinItemViewT<MoneySkin>), (), (), ())
};

}  // namespace KestruneTools::ECSGame
