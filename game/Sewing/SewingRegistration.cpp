/*
 * Fills the registry with the types that level templates refer to, so that their objects can be
 * created by name. Each entry ties a string to a C++ class, and since the string is what a
 * template holds, changing one cuts off the templates that use it. The line, particle, outline,
 * route and cutout types come from their own modules' functions, the sewing ones from the list
 * here. Enums, structs and base classes of this list go in ahead of the components that use them.
 * A repeated call stops early, at a test for one known component.
 */
#include "game/Sewing/SewingRegistration.h"

#include "game/Line/LineRegistration.h"
#include "game/Sewing/Shapes/ClothBody.h"
#include "game/Sewing/Shapes/ClothShape.h"
#include "game/Sewing/Play/CurrentSpeedLine.h"
#include "game/Sewing/Route/RouteRegistration.h"
#include "game/Sewing/Route/WayPointControl.h"
#include "game/Sewing/Route/WaypointCircuit.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingStepManager.h"
#include "game/Sewing/Play/SewingThreadLineRenderer.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Play/SewingToy.h"
#include "game/Sewing/Play/SewingTutorial.h"
#include "game/Sewing/Shapes/MarkSprite.h"
#include "game/Sewing/Undo/UndoManager_3UndoPerLevel.h"
#include "game/Sewing/Undo/UndoManager_FSeach3Undo.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline/RegisterOutlineComponents.h"
#include "platform/render/Cutout/CutoutMeshRenderer.h"
#include "platform/render/Cutout/RegisterCutoutComponents.h"
#include "platform/render/Particles/RegisterParticleComponents.h"
#include "platform/render/SpriteRenderer.h"

namespace Sewing {

void RegisterSewingTypes(reflect::Registry& registry) {
    Line::RegisterLineTypes(registry);
    // SewingHole stands for the whole list: this same function registers it further down, so
    // finding it means that an earlier call has been here. The string must stay equal to the one
    // used there, or a later call would register everything again. The line types come before this
    // test and are therefore asked for on each call.
    if (engine::ComponentTypes::Find("Sewing.SewingHole")) return;
    // Cameras and renderers too, so copies of level objects keep their looks.
    render::RegisterParticleComponents(registry);
    render::RegisterOutlineComponents(registry);
    Brodix::RegisterRouteTypes(registry);
    render::RegisterCutoutComponents(registry);
    registry.Enum<UndoType>("Sewing.UndoType");
    // The ease enum belongs to the tween library, not to sewing, so it can already be in the
    // registry under this name. The SewingHole test says nothing about that, hence a test of its
    // own.
    if (!registry.Find("tween.Ease")) registry.Enum<tween::Ease>("tween.Ease");
    // ShapePiece is the element type of ClothShape's pieces list, which level data fills in.
    registry.Struct<ShapePiece>("Sewing.ShapePiece");
    registry.Struct<ThreadMaterial>("Sewing.ThreadMaterial");
    registry.Struct<Brodix::GameConfigFields>("Brodix.GameConfigFields");
    // Base links the component to a parent type, here the plain struct of config fields registered
    // just above.
    engine::RegisterComponent<Brodix::GameConfig>(registry, "Brodix.GameConfig").Base<Brodix::GameConfigFields>();
    engine::RegisterComponent<SewingLineConfig>(registry, "Sewing.SewingLineConfig").Base<Line::LineConfig>();
    engine::RegisterComponent<SewingManager>(registry, "Sewing.SewingManager");
    engine::RegisterComponent<SewingStepManager>(registry, "Sewing.SewingStepManager");
    registry.Enum<Brodix::UndoManager::AdType>("Brodix.UndoManager.AdType");
    engine::RegisterComponent<Brodix::UndoManager>(registry, "Brodix.UndoManager");
    // Both variants below name UndoManager as their base, so it is registered before them.
    engine::RegisterComponent<Brodix::UndoManager_FSeach3Undo>(registry, "Brodix.UndoManager_FSeach3Undo")
        .Base<Brodix::UndoManager>();
    engine::RegisterComponent<Brodix::UndoManager_3UndoPerLevel>(registry, "Brodix.UndoManager_3UndoPerLevel")
        .Base<Brodix::UndoManager>();
    engine::RegisterComponent<Brodix::GameManager>(registry, "Brodix.GameManager");
    engine::RegisterComponent<SewingLevel>(registry, "Sewing.SewingLevel");
    engine::RegisterComponent<SewingToy>(registry, "Sewing.SewingToy");
    engine::RegisterComponent<SewingCloth>(registry, "Sewing.SewingCloth");
    engine::RegisterComponent<SewingHole>(registry, "Sewing.SewingHole");
    engine::RegisterComponent<ClothBody>(registry, "Sewing.ClothBody");
    engine::RegisterComponent<ClothShape>(registry, "Sewing.ClothShape");
    engine::RegisterComponent<MarkSprite>(registry, "Sewing.MarkSprite");
    engine::RegisterComponent<SewingNeedle>(registry, "Sewing.SewingNeedle");
    engine::RegisterComponent<SewingNeedle1>(registry, "Sewing.SewingNeedle1");
    engine::RegisterComponent<SewingLinePainter>(registry, "Sewing.SewingLinePainter").Base<Line::LinePainter>();
    engine::RegisterComponent<SewingThreadSpine>(registry, "Sewing.SewingThreadSpine").Base<Line::LinePainterSpine>();
    engine::RegisterComponent<SewingThreadLineRenderer>(registry, "Sewing.SewingThreadLineRenderer")
        .Base<Line::LinePainterRenderer>();
    engine::RegisterComponent<Brodix::SewingHelp>(registry, "Brodix.SewingHelp");
    engine::RegisterComponent<SewingTutorial>(registry, "Sewing.SewingTutorial");
    engine::RegisterComponent<Brodix::CurrentSpeedLine>(registry, "Brodix.CurrentSpeedLine");
}

}  // namespace Sewing
