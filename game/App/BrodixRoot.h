#pragma once
// The game's root scene component in the main scene: the typed game root, the entity-world
// root and the toolkit root at once. It loads the saved world at its creation and saves it
// through the save front whenever the framework's root asks (autosave, pause, quit). Before its
// first frame it registers the game's local reminder.
//
// Its thirteen controllers (created by the framework in this order: hints count, toys closet,
// levels, rate-us, money skins, progress skins, line skins, hand skins, durable processes, ids,
// player, money, game time) are reached through the typed fields below or Get<T>(). A field is
// filled only with a controller whose class is exactly its declared class: `moneySkin` and
// `progressSkin` stay null, since the controllers created are the game's subclasses of them.
#include "game/App/Closet/ToysClosetController.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/Skins/HandSkinController.h"
#include "game/App/Skins/LineSkinController.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/ECSGame/ProgressSkinController.h"

#include "platform/services/Notifications/LocalDateTime.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace Brodix {

class BrodixRoot : public KestruneTools::ECSGame::GameRootT<BrodixRoot> {
public:
    BrodixLevelsController* levels = nullptr;
    BrodixMoneyController* money = nullptr;
    KestruneTools::ECSGame::MoneySkinController* moneySkin = nullptr;
    KestruneTools::ECSGame::ProgressSkinController* progressSkin = nullptr;
    Closet::ToysClosetController* toysCloset = nullptr;
    LineSkinController* lineSkinController = nullptr;
    HandSkinController* handSkinController = nullptr;
    BrodixTipsCountController* tipsCount = nullptr;

    // The local clock the reminder's due time is computed from (the device's when empty; tests
    // set it).
    inline static std::function<services::LocalDateTime()> localClock;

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

    BOOST_DESCRIBE_CLASS(BrodixRoot, (), (levels, money, moneySkin, progressSkin, toysCloset, lineSkinController,
                                          handSkinController, tipsCount),
                         (), ())
};

}  // namespace Brodix
