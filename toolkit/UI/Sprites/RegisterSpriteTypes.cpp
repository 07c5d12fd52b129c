/*
 * Registers the platform's UI components first, then the two sprite records under their type
 * names, and last collects the types that ImgAndShadow's reference fields point to.
 */
#include "toolkit/UI/Sprites/RegisterSpriteTypes.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/UI/Sprites/ImgAndShadow.h"
#include "toolkit/UI/Sprites/SpriteAndShadow.h"

namespace KestruneTools::UI {

void RegisterSpriteTypes(reflect::Registry& reg) {
    ui::RegisterUiComponents(reg);
    reg.Struct<SpriteAndShadow>("KestruneTools.UI.SpriteAndShadow");
    reg.Struct<ImgAndShadow>("KestruneTools.UI.ImgAndShadow");
    engine::detail::CollectRefFieldTypes<ImgAndShadow>();
}

}  // namespace KestruneTools::UI
