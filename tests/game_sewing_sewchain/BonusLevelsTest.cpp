// The shipped bonus templates: the ordered-holes levels pass the linter with the mode's rules
// and the regular-mode bonus levels (harder layouts, decoy holes) with the regular ones; broken
// ordered-holes copies are rejected; the scripted player wins every one of them headless with
// three stars through injected pointer input, also as the guided retry of a spent hint.
#include "tests/game_sewing_sewchain/SewChainFixture.h"

#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/SewChain/SewChainLevelLinter.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/Template.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Brodix::GameManager;
using sewchaintest::SewChainLevel;

// Names come prefix by prefix in the order of kRegularBonusPrefixes. A prefix without levels adds
// nothing and raises no error, so a missing group has to be caught by the count test.
std::vector<std::string> RegularBonusLevels() {
    std::vector<std::string> names;
    for (const char* prefix : Sewing::LevelLinter::kRegularBonusPrefixes)
        for (std::string& name : Sewing::LevelLinter::NumberedLevels(prefix)) names.push_back(std::move(name));
    return names;
}

// Each message gets its own newline, so the result is "" only for an empty list; even one blank
// message gives "\n". Comparing with "" therefore means "no findings", and a failure prints them
// all.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

using BonusLevels = SewChainLevel;

// The loops of the linter test pass without checking anything when a list is empty; these minimums
// make missing templates fail.
TEST_F(BonusLevels, ThereAreAtLeastThreeOrderedHolesAndTwoOfEachRegularKind) {
    EXPECT_GE(Sewing::SewChainLevelLinter::Levels().size(), 3u);
    for (const char* prefix : Sewing::LevelLinter::kRegularBonusPrefixes)
        EXPECT_GE(Sewing::LevelLinter::NumberedLevels(prefix).size(), 2u) << prefix;
}

TEST_F(BonusLevels, PassTheLinter) {
    for (const std::string& name : Sewing::SewChainLevelLinter::Levels()) EXPECT_EQ(Joined(Sewing::SewChainLevelLinter::Check(name)), "") << name;
    for (const std::string& name : RegularBonusLevels()) EXPECT_EQ(Joined(Sewing::LevelLinter::Check(name)), "") << name;
}

TEST_F(BonusLevels, DecoyLevelsCarryTakeableDecoysOutsideTheHintOrder) {
    for (const std::string& name : Sewing::LevelLinter::NumberedLevels("BonusFakeHoles")) {
        SCOPED_TRACE(name);
        // Destroys the previous pass's engine together with its level, so no pointer from one pass
        // may be kept for the next.
        NewEngine();
        engine::SceneObject* level = Sewing::SewingLevelLoader::BuildNamed(name);
        ASSERT_NE(level, nullptr);
        const auto* sewing = level->GetComponent<Sewing::SewingManager>();
        const auto* info = level->GetComponent<Sewing::SewingLevel>();
        ASSERT_TRUE(sewing && info);
        int decoys = 0;
        for (const auto& ref : sewing->holes) {
            if (!ref || !ref->IsFakeHole()) continue;
            ++decoys;
            EXPECT_TRUE(ref->Visible() && ref->CanBeTaked()) << ref->name() << " does not look like a hole";
            EXPECT_FALSE(ref->destinationHole) << ref->name();
            // No frame has run and nothing is sewn yet, so a decoy must count as properly
            // connected while untouched.
            EXPECT_TRUE(ref->IsProperlyConnect()) << "a decoy never stands in the way of the win";
            // Compares object identity, not names, so a hint hole that shares a decoy's name does
            // not fail here.
            for (const auto& hint : info->hintOrder) EXPECT_NE(hint.get(), ref.get()) << ref->name() << " is in the hint order";
        }
        // Without this count a level with no decoys would skip every check above and pass.
        EXPECT_GE(decoys, 2);
    }
}

TEST_F(BonusLevels, BrokenOrderedHolesLevelsAreRejected) {
    using engine::Json;
    struct Case {
        const char* what;
        // A std::function rather than a plain function pointer, because one of the cases captures
        // the orders helper.
        std::function<void(Json&)> breakIt;
        const char* expected;
    };
    // Collects the hint order and the holesOrder of each child named "Help". The pointers lead
    // into the given Json, so they hold only while the objects and arrays around those lists keep
    // their shape.
    auto orders = [](Json& l) -> std::vector<Json*> {
        std::vector<Json*> lists{&l["components"][1]["fields"]["hintOrder"]};
        for (Json& child : l["children"])
            if (child["name"] == "Help") lists.push_back(&child["components"][0]["fields"]["holesOrder"]);
        return lists;
    };
    // The edits find their target by position: components[1] holds the level fields and
    // components[2] the manager. Reordering the components of SewChain1 means updating these
    // indices.
    const Case cases[] = {
        {"regular manager", [](Json& l) { l["components"][2]["type"] = "Sewing.SewingManager"; }, "needs a Sewing.SewChainManager"},
        {"order short of a hole",
         [&](Json& l) {
             // Shortens every list by its last entry, so the hole is gone from all of them at
             // once. The lists must not be empty, or size() - 1 would wrap around.
             for (Json* order : orders(l)) order->erase(order->size() - 1);
         },
         "is not in the order: it could never be captured"},
        {"no light", [](Json& l) { l["children"][0]["children"][0]["children"][0]["components"].erase(1); }, "has no Sewing.HoleLighter"},
        {"regular stitch", [](Json& l) { l["components"][1]["fields"]["stitchTemplate"] = {{"resource", "templates/levels/Stitch"}}; },
         "has no Sewing.SewChainThreadLineRenderer"},
        {"plain camera", [](Json& l) { l["components"][1]["fields"].erase("cameraClass"); }, "not Sewing.SewChainCamera"},
        {"too many lights", [](Json& l) { l["components"][2]["fields"]["lightCount"] = 6; }, "lightCount 6 is outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dereference copies the loaded Json, so each case breaks a fresh level and no edit
        // leaks into the next case.
        Json level = *engine::Resources::LoadJson("templates/levels/SewChain1");
        ASSERT_EQ(level["components"][2]["type"], "Sewing.SewChainManager");
        c.breakIt(level);
        const std::string all = Joined(Sewing::LevelLinter::Check(engine::Template(level), &Sewing::SewChainLevelLinter::Rules));
        // Looks for the expected text anywhere in the findings, since one edit may break several
        // rules.
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

TEST_F(BonusLevels, ScriptedPlayerWinsEveryBonusTemplateWithThreeStarsWithOrWithoutAHintSpentFirst) {
    std::vector<std::string> names = Sewing::SewChainLevelLinter::Levels();
    for (std::string& name : RegularBonusLevels()) names.push_back(std::move(name));
    ASSERT_GE(names.size(), 7u);
    std::vector<std::pair<std::string, bool>> plays;
    // Each level is played twice, first all without a hint, then all with one: 7 names give 14
    // plays.
    for (const bool hint : {false, true})
        for (const std::string& name : names) plays.emplace_back(name, hint);
    for (const auto& [name, hint] : plays) {
        SCOPED_TRACE(name + (hint ? " with a hint" : ""));
        NewEngine();
        engine::SceneObject* level = Sewing::SewingLevelLoader::BuildNamed(name);
        ASSERT_NE(level, nullptr);
        // A spent hint rebuilds the level and starts the guided retry before its first frame.
        if (hint) level->GetComponentInChildren<Brodix::SewingHelp>()->BeginHelp();
        level->AddComponent<Sewing::SewingAutoPlayer>();
        GameManager::Result result = GameManager::Result::None;
        // At the fixture's 60 frames a second this allows 5400 steps, or 90 seconds of game time.
        // A level still undecided then leaves the result at None and fails the Win check.
        for (int frame = 0; frame < 90 * 60 && result == GameManager::Result::None; ++frame) {
            eng->Step();
            // A frame without a GameManager is tolerated and keeps the last result.
            if (const GameManager* game = GameManager::instance()) result = game->result();
        }
        const Sewing::SewingManager* sewing = Sewing::SewingManager::instance();
        ASSERT_NE(sewing, nullptr);
        EXPECT_EQ(result, GameManager::Result::Win)
            << "holes taken " << sewing->HolesTakenPercent << "% after " << engine::Time::time() << " s";
        ASSERT_NE(GameManager::instance(), nullptr);
        EXPECT_EQ(GameManager::instance()->starsCount, 3);
        EXPECT_FALSE(GameManager::instance()->skipUsed);
        // The "_hint" suffix keeps the two plays of a level apart; with the same key the second
        // time would replace the first.
        RecordProperty(name + (hint ? "_hint" : "") + "_seconds", std::to_string(engine::Time::time()));
    }
}

}  // namespace
