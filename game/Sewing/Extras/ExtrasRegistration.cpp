/*
 * Ties each component type to the text name that templates use for it. The core and UI types go
 * first, then a single lookup decides whether the extras still have to be added, which lets
 * several scene builders call this without adding the extras twice.
 */
#include "game/Sewing/Extras/ExtrasRegistration.h"

#include "game/Sewing/Extras/DebugStianunie.h"
#include "game/Sewing/Extras/PoligonMaker.h"
#include "game/Sewing/Extras/ReversHolesConnector.h"
#include "game/Sewing/Extras/SceneSwitcher.h"
#include "game/Sewing/Extras/SewingAutotightButton.h"
#include "game/Sewing/Extras/SewingCamera.h"
#include "game/Sewing/Extras/SewingManagerPhone.h"
#include "game/Sewing/Extras/SewingStar.h"
#include "game/Sewing/Extras/TestChanges.h"
#include "game/Sewing/Extras/TransformRotator.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/SewingRegistration.h"
#include "game/Sewing/Play/SewingToy.h"
#include "game/Sewing/Play/SewingTutorial.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline/OutlineEffect.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/RegisterUiComponents.h"

namespace Sewing {

void RegisterSewingExtrasTypes(reflect::Registry& registry) {
    RegisterSewingTypes(registry);
    ui::RegisterUiComponents(registry);
    // The button's name stands for the whole block below, as it is the first one registered there.
    // The two calls above run every time, before this check, and are not covered by it.
    if (engine::ComponentTypes::Find("Brodix.SewingAutotightButton")) return;
    engine::RegisterComponent<Brodix::SewingAutotightButton>(registry, "Brodix.SewingAutotightButton");
    engine::RegisterComponent<DebugStianunie>(registry, "Sewing.DebugStianunie");
    // The one entry that also declares a base type, which ties the phone manager to SewingManager
    // in the registry.
    engine::RegisterComponent<SewingManagerPhone>(registry, "Sewing.SewingManagerPhone").Base<SewingManager>();
    engine::RegisterComponent<SewingCamera>(registry, "Sewing.SewingCamera");
    // The prefix follows the C++ namespace of the type, Brodix or Sewing. Renaming an entry breaks
    // the templates that use the old name.
    engine::RegisterComponent<Brodix::TestChanges>(registry, "Brodix.TestChanges");
    engine::RegisterComponent<Brodix::TransformRotator>(registry, "Brodix.TransformRotator");
    engine::RegisterComponent<SceneSwitcher>(registry, "Sewing.SceneSwitcher");
    engine::RegisterComponent<Brodix::ReversHolesConnector>(registry, "Brodix.ReversHolesConnector");
    engine::RegisterComponent<Brodix::PoligonMaker>(registry, "Brodix.PoligonMaker");
    engine::RegisterComponent<SewingStar>(registry, "Sewing.SewingStar");
}

}  // namespace Sewing
