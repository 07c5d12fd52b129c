/*
 * Enters the skin configs and skin components into the reflection registry under fixed names.
 * Plain config structs go in first, then the components whose fields hold them, then the setters.
 * Within each family the base is registered ahead of the types that name it.
 */
#include "game/App/Skins/RegisterSkinsTypes.h"

#include "game/App/Skins/BrodixMoneySkinConfig.h"
#include "game/App/Skins/BrodixProgressSkinConfig.h"
#include "game/App/Skins/BrodixSkinViewConfigs.h"
#include "game/App/Skins/HandSkin.h"
#include "game/App/Skins/HandSkinSetter.h"
#include "game/App/Skins/LineSkinSetter.h"
#include "toolkit/HcUtils/Characters/RegisterCharacterComponents.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterSkinsTypes(reflect::Registry& registry) {
    // This one name stands for the whole set, so a repeated call returns here before anything is
    // registered twice.
    if (engine::ComponentTypes::Find("Brodix.BrodixSkinViewConfigs")) return;
    registry.Struct<BrodixItemViewConfig>("Brodix.BrodixItemViewConfig");
    registry.Struct<BrodixSkinViewConfig>("Brodix.BrodixSkinViewConfig").Base<BrodixItemViewConfig>();
    registry.Struct<BrodixLineSkinViewConfig>("Brodix.BrodixLineSkinViewConfig").Base<BrodixSkinViewConfig>();
    registry.Struct<BrodixTipsItemViewConfig>("Brodix.BrodixTipsItemViewConfig").Base<BrodixItemViewConfig>();
    engine::RegisterComponent<BrodixSkinViewConfigs>(registry, "Brodix.BrodixSkinViewConfigs");
    engine::RegisterComponent<BrodixMoneySkinConfig>(registry, "Brodix.BrodixMoneySkinConfig");
    engine::RegisterComponent<BrodixProgressSkinConfig>(registry, "Brodix.BrodixProgressSkinConfig");
    // Both setters below name this type as their base, so it has to be present by now; it is
    // looked up separately because other code may have registered it already.
    if (!engine::ComponentTypes::Find("HcUtils.CharacterSkinSetter")) HcUtils::RegisterCharacterComponents(registry);
    engine::RegisterComponent<Sewing::HandSkin>(registry, "Sewing.HandSkin");
    engine::RegisterComponent<HandSkinSetter>(registry, "Brodix.HandSkinSetter").Base<HcUtils::CharacterSkinSetter>();
    engine::RegisterComponent<LineSkinSetter>(registry, "Brodix.LineSkinSetter").Base<HcUtils::CharacterSkinSetter>();
}

}  // namespace Brodix
