/*
 * Registers the level data structs, views and balance configs under the names that scene data
 * uses. The framework's location views come first when they are absent, then the plain structs,
 * then the classes with their base links.
 */
#include "game/App/Levels/RegisterLevelsTypes.h"

#include "game/App/Levels/BonusLevelCheker.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Levels/BrodixMoneyConfig.h"
#include "game/App/Levels/LevelConfig.h"
#include "game/App/Levels/LevelsConfig.h"
#include "game/App/Levels/LevelsSequence.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/ECSGame/Locations/RegisterLocationViews.h"

namespace Brodix {

void RegisterLevelsTypes(reflect::Registry& registry) {
    // One name stands for the whole set: once it is found, a repeated call returns before
    // registering anything twice.
    if (engine::ComponentTypes::Find("Brodix.BrodixMoneyConfig")) return;
    // The classes below name LevelView and LocationsView as bases, so the framework's own types
    // are registered ahead of them.
    if (!engine::ComponentTypes::Find("KestruneTools.ECSGame.LevelView"))
        KestruneTools::ECSGame::RegisterLocationViews(registry);
    using namespace KestruneTools::ECSGame;
    using ViewT = LocationsViewT<BrodixLevelView, Locations::ChangeLocationsWindow>;
    registry.Struct<LevelConfig>("Brodix.LevelConfig");
    registry.Struct<LevelsSequence>("Brodix.LevelsSequence");
    registry.Struct<BonusLevelMaterial>("Brodix.BonusLevelMaterial");
    engine::RegisterComponent<BonusLevelCheker>(registry, "Brodix.BonusLevelCheker");
    engine::RegisterComponent<BrodixLevelView>(registry, "Brodix.BrodixLevelView").Base<LevelView>();
    // The two template instances between the framework and the game get entries too, so the base
    // chain runs unbroken from BrodixLevelsView through LevelsView and ViewT to LocationsView.
    registry.Class<ViewT>("KestruneTools.ECSGame.LocationsView<Brodix.BrodixLevelView>").Base<LocationsView>();
    registry.Class<LevelsView<BrodixLevelView>>("KestruneTools.ECSGame.LevelsView<Brodix.BrodixLevelView>")
        .Base<ViewT>();
    engine::RegisterComponent<BrodixLevelsView>(registry, "Brodix.BrodixLevelsView").Base<LevelsView<BrodixLevelView>>();
    engine::RegisterComponent<BrodixMoneyConfig>(registry, "Brodix.BrodixMoneyConfig");
    engine::RegisterComponent<LevelsConfig>(registry, "Brodix.LevelsConfig");
}

}  // namespace Brodix
