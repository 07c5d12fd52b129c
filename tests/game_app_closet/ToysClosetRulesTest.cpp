// The closet's arithmetic on plain toy states: the closet order, floors and needed stars, the
// locking rule and the choices of the toy to start and to go on to.
#include "game/App/Closet/ToysClosetRules.h"
#include "toolkit/core/Utils/Hashing.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::ClosetToyState;
using Brodix::ToysClosetRules;

engine::TemplateAsset Level(const std::string& name) {
    return std::make_shared<engine::Template>(engine::Json{{"name", name}}, "templates/levels/" + name);
}

std::vector<std::string> Names(const std::vector<engine::TemplateAsset>& levels) {
    std::vector<std::string> out;
    for (const auto& level : levels) out.push_back(level->description()["name"].get<std::string>());
    return out;
}

TEST(ToysClosetRulesTest, SixSpecialsPlaceFiveAfterEveryFifthRegular) {
    std::vector<engine::TemplateAsset> regular, bonus;
    for (int i = 0; i < 27; ++i) regular.push_back(Level(fmt::format("R{}", i)));
    for (int i = 0; i < 6; ++i) bonus.push_back(Level(fmt::format("B{}", i)));
    const ToysClosetRules::Order order = ToysClosetRules::FillLevels(regular, bonus);
    EXPECT_EQ(Names(order.bonusLevels), (std::vector<std::string>{"B0", "B1", "B2", "B3", "B4"}));
    ASSERT_EQ(order.levels.size(), 32u);
    for (int special : {5, 11, 17, 23, 29})
        EXPECT_EQ(Names(order.levels)[special][0], 'B') << "toy " << special;
    EXPECT_EQ(Names(order.levels)[6], "R5");
    EXPECT_EQ(Names(order.levels)[31], "R26");
    // One special template is never placed; none at all places none.
    EXPECT_TRUE(ToysClosetRules::FillLevels(regular, {bonus[0]}).bonusLevels.empty());
    EXPECT_EQ(ToysClosetRules::FillLevels(regular, {}).levels.size(), 27u);
}

TEST(ToysClosetRulesTest, FloorsStarsAndIds) {
    struct Row { int levels, floors; };
    for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{2, 1}, Row{3, 2}, Row{32, 16}})
        EXPECT_EQ(ToysClosetRules::FloorMaxCount(row.levels), row.floors) << row.levels;
    EXPECT_EQ(ToysClosetRules::FloorIndexByLevel(5), 2);
    EXPECT_EQ(ToysClosetRules::NeededStarsCount(2), 8);
    EXPECT_EQ(ToysClosetRules::NeededStarsCount(3), 12);
    // The id is the hash of the level's name, not of its resource path; a renamed level is a
    // different toy.
    EXPECT_EQ(ToysClosetRules::ToyId(Level("Level3")), KestruneTools::StringHash("Level3"));
    EXPECT_NE(ToysClosetRules::ToyId(Level("Level3")), ToysClosetRules::ToyId(Level("Level3b")));
    EXPECT_EQ(ToysClosetRules::ToyId(std::make_shared<engine::Template>(engine::Json::object(), "templates/levels/X")),
              KestruneTools::StringHash("templates/levels/X"));
    EXPECT_EQ(ToysClosetRules::ToyId(engine::TemplateAsset{}), 0);
}

// R: regular, G: gift; a digit gives stars; L marks a locked toy.
std::vector<ClosetToyState> Toys(const std::vector<std::string>& codes) {
    std::vector<ClosetToyState> toys;
    for (const std::string& code : codes) {
        ClosetToyState toy;
        toy.bonus = code[0] == 'G';
        toy.stars = code.size() > 1 && code[1] >= '0' && code[1] <= '9' ? code[1] - '0' : 0;
        toy.locked = code.back() == 'L';
        toys.push_back(toy);
    }
    return toys;
}

TEST(ToysClosetRulesTest, LockingFollowsTheToysBefore) {
    struct Row { std::vector<std::string> before; bool floorLocked; bool locked; };
    const Row rows[] = {
        {{}, false, false},                 // the first toy
        {{"R3"}, false, false},             // after a played toy
        {{"R0"}, false, true},              // after an unplayed regular toy
        {{"R2", "G0"}, false, false},       // a gift toy never blocks
        {{"R2", "R1", "G0L"}, false, false},
        {{"R2", "R0", "G0"}, false, true},
        {{"R2"}, true, true},               // an earlier toy of the floor was locked
    };
    for (const Row& row : rows) {
        const auto toys = Toys(row.before);
        EXPECT_EQ(ToysClosetRules::LockedWhenPlaced(toys, row.floorLocked), row.locked) << row.before.size();
    }
    const auto toys = Toys({"R1", "G0", "R0", "R0"});
    EXPECT_TRUE(ToysClosetRules::BeforIsAllPlayed(toys, 2));
    EXPECT_FALSE(ToysClosetRules::BeforIsAllPlayed(toys, 3));
    EXPECT_FALSE(ToysClosetRules::BeforIsAllPlayed(toys, 99));
}

TEST(ToysClosetRulesTest, FindingUnplayedAndPlayedToys) {
    // index:                   0     1     2      3     4      5
    const auto toys = Toys({"R2", "G0", "R0L", "R0", "G0L", "R0"});
    struct Row { int start; bool bonus, locked; int first, second; };
    const Row rows[] = {
        {0, false, false, 3, 5},
        {0, true, false, 1, 3},   // gift toys included; a locked gift is not skipped by the first
        {0, false, true, 2, 3},
        {0, true, true, 1, 2},
        {4, true, false, 4, -1},  // the second skips every locked toy
        {6, true, true, -1, -1},
        {-3, false, false, 3, 5},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ToysClosetRules::FindFirstUnplayedToy(toys, row.start, row.bonus, row.locked), row.first)
            << row.start << row.bonus << row.locked;
        EXPECT_EQ(ToysClosetRules::FindSecondUnplayedToy(toys, row.start, row.bonus, row.locked), row.second)
            << row.start << row.bonus << row.locked;
    }
    EXPECT_EQ(ToysClosetRules::FindFirstPlayedToy(toys), 1);
    EXPECT_EQ(ToysClosetRules::FindFirstPlayedToy(Toys({"R0", "R3"})), -1);
    EXPECT_EQ(ToysClosetRules::FindFirstPlayedToy(Toys({"R3", "R1", "G0"})), 2);
    EXPECT_EQ(ToysClosetRules::FindFirstPlayedToy({}), -1);
}

TEST(ToysClosetRulesTest, TheToyToStartAndTheToyToGoOnTo) {
    struct Row { std::vector<std::string> toys; int lastPlayed; int start; };
    const Row rows[] = {
        {{"R0", "R0L", "R0L", "R0L"}, -1, 0},  // a fresh closet starts toy 0
        {{"R2", "R0", "R0L", "R0L"}, 0, 0},    // the last started toy, not yet at 3 stars
        {{"R3", "R0", "R0L", "R0L"}, 0, 1},    // at 3 stars: the first unplayed one
        {{"R3", "G0", "R3", "R3"}, 3, 3},      // nothing unplayed: the end of the played run
        {{"R0L", "R3"}, 1, 0},                 // nothing unplayed and toy 0 unplayed
        {{}, 0, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ToysClosetRules::ChooseStartToy(Toys(row.toys), row.lastPlayed), row.start) << row.toys.size();

    const auto toys = Toys({"R0", "R2", "R3", "G0", "R0L"});
    EXPECT_EQ(ToysClosetRules::NextToyAfterWin(toys, 1), 3) << "gift toys are offered";
    EXPECT_EQ(ToysClosetRules::NextRegularToy(toys, 1), 0) << "then from the start";
    EXPECT_EQ(ToysClosetRules::NextToyAfterWin(Toys({"R3", "R0L"}), 0), -1);
}

}  // namespace
