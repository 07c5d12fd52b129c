#include "game/App/Skins/RegisterSkinsTypes.h"

#include "game/App/Skins/BrodixMoneySkinConfig.h"
#include "game/App/Skins/BrodixProgressSkinConfig.h"
#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "platform/engine/ComponentTypes.h"

namespace Brodix {

void RegisterSkinsTypes(reflect::Registry& registry) {
    if (engine::ComponentTypes::Find("Brodix.BrodixSkinViewConfigs")) return;
    registry.Struct<BrodixItemViewConfig>("Brodix.BrodixItemViewConfig");
    registry.Struct<BrodixSkinViewConfig>("Brodix.BrodixSkinViewConfig").Base<BrodixItemViewConfig>();
    registry.Struct<BrodixLineSkinViewConfig>("Brodix.BrodixLineSkinViewConfig").Base<BrodixSkinViewConfig>();
    registry.Struct<BrodixTipsItemViewConfig>("Brodix.BrodixTipsItemViewConfig").Base<BrodixItemViewConfig>();
    engine::RegisterComponent<BrodixSkinViewConfigs>(registry, "Brodix.BrodixSkinViewConfigs");
    engine::RegisterComponent<BrodixMoneySkinConfig>(registry, "Brodix.BrodixMoneySkinConfig");
    engine::RegisterComponent<BrodixProgressSkinConfig>(registry, "Brodix.BrodixProgressSkinConfig");
}

}  // namespace Brodix
