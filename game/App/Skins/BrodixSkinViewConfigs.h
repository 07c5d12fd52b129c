#pragma once
// The scene's configured skins and hint packs (editor data): the thread skins, the hand skins
// and the store's hint packs, each list in the order the game shows it. The skins controllers
// read the published instance; without one they see empty lists.
#include "game/App/Skins/BrodixLineSkinViewConfig.h"
#include "game/App/Skins/BrodixSkinViewConfig.h"
#include "game/App/Skins/BrodixTipsItemViewConfig.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class BrodixSkinViewConfigs : public KestruneTools::ComponentHasInstance<BrodixSkinViewConfigs> {
public:
    std::vector<BrodixLineSkinViewConfig> lineSkins;
    std::vector<BrodixSkinViewConfig> handSkins;
    std::vector<BrodixTipsItemViewConfig> tipItems;

    BOOST_DESCRIBE_CLASS(BrodixSkinViewConfigs, (), (lineSkins, handSkins, tipItems), (), ())
};

}  // namespace Brodix
