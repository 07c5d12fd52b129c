/*
 * Rebuilds the default world from nothing, entity by entity, with the components grouped as the
 * game groups them: closet with its toys, locations with the level records, player with the money,
 * and one entity for each kind of skin. The values lean towards what is easily lost when stored or
 * copied, such as negative numbers, numbers beyond 32 bits, fractions and text outside ASCII. The
 * salt shifts a number of them, so worlds built with different salts can be told apart. Calling it
 * discards whatever the default world held.
 */
#pragma once
// A default world holding every record the game saves, with values that are not defaults,
// as a player some way into the game would have it.
#include "game/App/BonusLevelIndexTag.h"
#include "game/App/BonusLevelPriority.h"
#include "game/App/BrodixSkin.h"
#include "game/App/BrodixSkinsData.h"
#include "game/App/ClosetInfo.h"
#include "game/App/HandSkin.h"
#include "game/App/LineSkin.h"
#include "game/App/RateUsData.h"
#include "game/App/TipsCount.h"
#include "game/App/ToyInfo.h"
#include "platform/ecs/World.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/GameTimeData.h"
#include "toolkit/ECSGame/Id.h"
#include "toolkit/ECSGame/Ids.h"
#include "toolkit/ECSGame/IncomeMultiplier.h"
#include "toolkit/ECSGame/IsPlayer.h"
#include "toolkit/ECSGame/Level.h"
#include "toolkit/ECSGame/LocationsData.h"
#include "toolkit/ECSGame/MoneySkin.h"
#include "toolkit/ECSGame/MoneySoaking.h"
#include "toolkit/ECSGame/PlayerMoney.h"
#include "toolkit/ECSGame/ProgressSkin.h"
#include "toolkit/ECSGame/Skin.h"
#include "toolkit/ECSGame/SkinsData.h"
#include "toolkit/ECSGame/StringChar.h"

namespace gameworldtest {

// `salt` changes every number, so successive worlds differ.
inline void BuildFullGameWorld(int salt = 0) {
    using namespace KestruneTools::ECSGame;
    using namespace Brodix;
    ecs::EntityManager& m = ecs::World::Default().GetEntityManager();
    // Clears first, so a second call replaces the records and does not leave two of a kind that is
    // meant to be single.
    m.DestroyAllEntities();

    m.AddComponentData(m.CreateEntity(), TipsCount{3 + salt});

    const ecs::Entity closet = m.CreateEntity();
    m.AddComponentData(closet, ClosetInfo{4, 2, -123456789 + salt});
    auto toys = m.AddBuffer<ToyInfo>(closet);
    // Gives toys that differ from each other: for i = 5 and no salt the entry is true, 1, 5000015.
    // The first flag is false for 0 to 4 and true for 5 to 11.
    for (int i = 0; i < 12; ++i) toys.Add(ToyInfo{i > 4, i % 4, 1000003 * i - salt});

    const ecs::Entity locations = m.CreateEntity();
    m.AddComponentData(locations, Locations::LocationsData{57 + salt});
    m.AddComponentData(locations, Level{Level::State::win, 61 + salt});
    m.AddComponentData(locations, BonusLevelIndexTag{5});

    m.AddComponentData(m.CreateEntity(), BonusLevelPriority{true, LevelType::Bonus_Harder, 0, 0});
    m.AddComponentData(m.CreateEntity(), RateUsData{-1});

    // Pass 0 builds the line skins and pass 1 the hand skins, with 1 and 2 in their
    // BrodixSkinsData.
    for (int kind = 0; kind < 2; ++kind) {
        const ecs::Entity e = m.CreateEntity();
        if (kind == 0) {
            m.AddComponentData(e, LineSkin{});
        } else {
            m.AddComponentData(e, HandSkin{});
        }
        m.AddComponentData(e, BrodixSkinsData{kind + 1});
        auto skins = m.AddBuffer<BrodixSkin>(e);
        // The first number needs 64 bits. Steps of 7 plus the kind keep all twenty distinct: i = 3
        // of the hand skins gives 9000000022, true, false, true.
        for (int i = 0; i < 10; ++i)
            skins.Add(BrodixSkin{std::int64_t{9000000000} + i * 7 + kind, i > 2, i < 2, i == 3});
    }

    const ecs::Entity player = m.CreateEntity();
    m.AddComponentData(player, Player::IsPlayer{});
    // These fractions are exact in binary, so they can be compared for equality.
    m.AddComponentData(player, Player::Money::PlayerMoney{1234.5 + salt, 0.25, 0.5f});
    m.AddComponentData(player, Player::Money::IncomeMultiplier{1.5});

    // The first number is so large that neighbouring doubles are 128 apart, so passing it through
    // a double could swallow a small salt.
    m.AddComponentData(m.CreateEntity(), GameTimeData{638400000000000000 + salt, 3600.25f, 120.5f});
    m.AddComponentData(m.CreateEntity(), Ids{2});
    const ecs::Entity process = m.CreateEntity();
    m.AddComponentData(process, Id{2});
    m.AddComponentData(process, DurableProcess::Create(30, 12.5f, true));
    const ecs::Entity soaking = m.CreateEntity();
    m.AddComponentData(soaking, Player::Money::MoneySoaking{Player::Money::MoneySoaking::State::AddingMoney,
                                                            Player::Money::CurrencyType::Hard, 250.75 + salt, 2, true});
    m.AddComponentData(soaking, DurableProcess::Create(4, 1.5f, false));

    const ecs::Entity money = m.CreateEntity();
    m.AddComponentData(money, MoneySkin{});
    m.AddComponentData(money, SkinsData{1});
    auto moneySkins = m.AddBuffer<Skin>(money);
    for (int i = 0; i < 6; ++i) moneySkins.Add(Skin{i > 1});
    const ecs::Entity progress = m.CreateEntity();
    m.AddComponentData(progress, ProgressSkin{40, 3});
    m.AddComponentData(progress, SkinsData{0});
    m.AddBuffer<Skin>(progress).Add(Skin{true});

    auto name = m.AddBuffer<StringChar>(m.CreateEntity());
    // Stored as three UTF-16 units. The last lies outside ASCII and would take two bytes in UTF-8,
    // so units and bytes must not be mixed up.
    for (char16_t c : std::u16string(u"Zo\u00eb")) name.Add(StringChar{c});
}

}  // namespace gameworldtest
