/*
 * Registers the closet's controller, then the types its components need, then the components
 * themselves. The controller line runs on each call, while the rest is passed over once the toy
 * component is known by name.
 */
#include "game/App/Closet/RegisterClosetTypes.h"

#include "game/App/Closet/ToysCloset.h"
#include "game/App/Closet/ToysClosetCamera.h"
#include "game/App/Closet/ToysClosetController.h"
#include "game/App/Closet/ToysClosetFloor.h"
#include "game/App/Closet/ToysClosetNumber.h"
#include "game/App/Closet/ToysClosetStar.h"
#include "game/App/Closet/ToysClosetToy.h"
#include "game/App/Closet/ToysClosetUnlockButton.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Environment/Material.h"
#include "platform/render/Outline/RegisterOutlineComponents.h"
#include "platform/render/Particles/RegisterParticleComponents.h"
#include "platform/tween/Ease.h"

namespace Brodix {

void RegisterClosetTypes(reflect::Registry& registry) {
    registry.Class<ToysClosetController>("Brodix.ToysClosetController").Base<KestruneTools::ECSGame::Controller>();
    // The toy stands for the whole batch below: if its name is found, an earlier call got at least
    // that far, and a repeated call ends here.
    if (engine::ComponentTypes::Find("Brodix.ToysClosetToy")) return;
    // The renderers the pieces hold and derive from (the game may register the closet first).
    render::RegisterParticleComponents(registry);
    render::RegisterOutlineComponents(registry);
    // Other code may have registered the enum or the material already, so each is looked up by
    // name first to avoid a second entry.
    if (!registry.Find("tween.Ease")) registry.Enum<tween::Ease>("tween.Ease");
    if (!registry.Find("render.Material")) registry.Struct<render::Material>("render.Material");
    engine::RegisterComponent<ToysClosetToy>(registry, "Brodix.ToysClosetToy");
    engine::RegisterComponent<ToysClosetStar>(registry, "Brodix.ToysClosetStar");
    engine::RegisterComponent<ToysClosetNumber>(registry, "Brodix.ToysClosetNumber").Base<render::Renderer>();
    engine::RegisterComponent<ToysClosetFloor>(registry, "Brodix.ToysClosetFloor");
    engine::RegisterComponent<ToysClosetUnlockButton>(registry, "Brodix.ToysClosetUnlockButton");
    engine::RegisterComponent<ToysClosetCamera>(registry, "Brodix.ToysClosetCamera");
    engine::RegisterComponent<ToysCloset>(registry, "Brodix.ToysCloset");
}

}  // namespace Brodix
