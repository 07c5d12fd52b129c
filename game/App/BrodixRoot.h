#pragma once
// The game's root scene component in the main scene: the typed game root, the entity-world
// root and the toolkit root at once. It loads the saved world at its creation and saves it
// through the save front whenever the framework's root asks (autosave, pause, quit).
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
};

}  // namespace Brodix
