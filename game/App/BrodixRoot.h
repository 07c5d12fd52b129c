#pragma once
// The game's root scene component in the main scene: the typed game root, the entity-world
// root and the toolkit root at once. It loads the saved world at its creation and saves it
// through the save front whenever the framework's root asks (autosave, pause, quit). Before its
// first frame it registers the game's local reminder.
#include "toolkit/ECSGame/GameRootT.h"

namespace Brodix {

class BrodixRoot : public KestruneTools::ECSGame::GameRootT<BrodixRoot> {
public:
    bool Load() override;
    void Save() override;
    bool IsDevelopBuild() const override;
    void OnWorldInited() override;

protected:
    // Ties the save machinery to the game before the world is built.
    void Awake() override;
    // Registers the reminder "after_game_time" (empty title, "We miss you! :(", due one day
    // after each scheduling) with the notification manager, which must exist by then.
    void Start() override;
};

}  // namespace Brodix
