#pragma once
// A skins tab over the root's skins controller whose entity carries the tag component T.
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Skins/SkinsTabView.h"

namespace KestruneTools::ECSGame {

template <class T>
class SkinsTabViewT : public SkinsTabView {
public:
    SkinsController* controller() const override {
        GameRoot* root = Controller::root();
        return root ? root->Get<SkinsControllerT<T>>() : nullptr;
    }
    std::vector<const SkinViewConfig*> viewConfigs() const override {
        SkinsController* c = controller();
        return c ? c->viewConfigs() : std::vector<const SkinViewConfig*>{};
    }

    BOOST_DESCRIBE_CLASS(SkinsTabViewT, (SkinsTabView), (), (), ())
};

}  // namespace KestruneTools::ECSGame
