#pragma once
// The progress-skins tab (backgrounds unlocked by passing levels). The skins window keeps it
// out of its tab list, so it shows only where a scene uses it on its own.
#include "toolkit/ECSGame/ProgressSkin.h"
#include "toolkit/ECSGame/Skins/SkinsTabViewT.h"

namespace KestruneTools::ECSGame {

class ProgressSkinTabView : public SkinsTabViewT<ProgressSkin> {
public:
    std::string TabName() const override { return "Backgrounds"; }
    std::string TabHint() const override { return "Unlock backgrounds by passing levels."; }

    BOOST_DESCRIBE_CLASS(ProgressSkinTabView, (SkinsTabViewT<ProgressSkin>), (), (), ())
};

}  // namespace KestruneTools::ECSGame
