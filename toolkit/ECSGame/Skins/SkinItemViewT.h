#pragma once
// A skin item of the root's skins controller whose entity carries the tag component T.
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Skins/SkinItemView.h"

namespace KestruneTools::ECSGame {

template <class T>
class SkinItemViewT : public SkinItemView {
public:
    SkinsController* controller() const override {
        GameRoot* root = Controller::root();
        return root ? root->Get<SkinsControllerT<T>>() : nullptr;
    }

    BOOST_DESCRIBE_CLASS(SkinItemViewT, (SkinItemView), (), (), ())
};

}  // namespace KestruneTools::ECSGame
