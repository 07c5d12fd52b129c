// The shipped nails levels: counted apart from the regular levels, they pass the linter with
// the nails rules, the scripted player wins each of them with three stars through injected
// pointer input, and the linter rejects broken copies. The nails manager's tightening test
// counts only a real pull and automatic tightening.
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Nails/NailsLevelLinter.h"
#include "game/Sewing/Nails/NailsRegistration.h"
#include "game/Sewing/Nails/SewingNailsManager.h"
#include "game/Sewing/Nails/SewingNailsNail.h"
#include "game/Sewing/Nails/SewingNailsThreadSpine.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

using Brodix::GameManager;

class NailsLevels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        PointNumbers::RegisterNailsTypes(reflect::Registry::Default());
        NewEngine();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void NewEngine() {
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    // Steps until the level has its result or `seconds` of game time have passed; tracks how
    // close any rope point came to any nail.
    GameManager::Result Play(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            eng->Step();
            WatchNails();
            const GameManager* game = GameManager::instance();
            if (game && game->result() != GameManager::Result::None) return game->result();
        }
        return GameManager::Result::None;
    }
    void WatchNails() {
        const auto* manager = PointNumbers::SewingNailsThreadSpine::sewingNailsManager();
        if (!manager || manager->isFinished) return;
        for (const auto& line : manager->lines) {
            // Sewn stitches only: the open one pays thread out at its start hole after its
            // walks, and points inserted there in a fast drag are walked round a nail only in
            // the next solve.
            if (!line || !line->isClosed()) continue;
            const auto* spine = dynamic_cast<const PointNumbers::SewingNailsThreadSpine*>(line->sewingSpine());
            if (!spine) continue;
            for (const auto& nail : manager->nails) {
                // The points the walks placed: the first sits on its hole, the last on the end
                // hole, either of which the moving cloth may carry over a nail.
                const auto& pts = spine->RopePoints();
                for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
                    const float d = glm::distance(glm::vec2(pts[i]), glm::vec2(nail->Position())) - nail->radius;
                    closestToANail = std::min(closestToANail, d);
                }
            }
        }
    }
    float closestToANail = 1e9f;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(NailsLevels, AreCountedApartFromTheRegularLevels) {
    EXPECT_GE(Sewing::SewingLevelLoader::LevelCount(Sewing::SewingNailsManager::kLevelPrefix), 2);
    EXPECT_EQ(static_cast<int>(PointNumbers::NailsLevelLinter::Levels().size()),
              Sewing::SewingLevelLoader::LevelCount(Sewing::SewingNailsManager::kLevelPrefix));
    // The regular list still ends at the last LevelN, whatever the nails levels are called.
    const int regular = Sewing::SewingLevelLoader::LevelCount();
    EXPECT_EQ(static_cast<int>(Sewing::LevelLinter::RegularLevels().size()), regular);
    EXPECT_FALSE(engine::Resources::PathOf(Sewing::SewingLevelLoader::LevelName(regular + 1)) &&
                 std::filesystem::exists(*engine::Resources::PathOf(Sewing::SewingLevelLoader::LevelName(regular + 1))));
}

TEST_F(NailsLevels, PassTheLinterWithTheNailsRules) {
    for (const std::string& name : PointNumbers::NailsLevelLinter::Levels()) {
        std::string all;
        for (const auto& p : PointNumbers::NailsLevelLinter::Check(name)) all += p + "\n";
        EXPECT_EQ(all, "") << name;
    }
}

TEST_F(NailsLevels, BrokenNailsLevelsAreRejected) {
    using engine::Json;
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"regular manager", [](Json& l) { l["components"][2]["type"] = "Sewing.SewingManager"; l["components"][2]["fields"].erase("nails"); },
         "needs a Sewing.SewingNailsManager"},
        {"no nails", [](Json& l) { l["components"][2]["fields"]["nails"] = Json::array(); }, "lists no nail"},
        {"regular stitch",
         [](Json& l) { l["components"][1]["fields"]["stitchTemplate"] = {{"resource", "templates/levels/Stitch"}}; },
         "has no PointNumbers.SewingNailsThreadSpine"},
        {"nail on a hole",
         [](Json& l) {
             for (Json& child : l["children"])
                 if (child["name"] == "Nails") child["children"][0]["transform"]["position"] = {-3.42, 0.7, -0.5};
         },
         "within its radius and a rope segment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json level = *engine::Resources::LoadJson("templates/levels/NailsLevel1");
        ASSERT_EQ(level["components"][2]["type"], "Sewing.SewingNailsManager");
        c.breakIt(level);
        std::string all;
        for (const auto& p : Sewing::LevelLinter::Check(engine::Template(level), &PointNumbers::NailsLevelLinter::Rules))
            all += p + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

TEST_F(NailsLevels, ScriptedPlayerWinsEveryNailsLevelAndNoSewnStitchCrossesANail) {
    const auto names = PointNumbers::NailsLevelLinter::Levels();
    ASSERT_GE(names.size(), 2u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        NewEngine();
        closestToANail = 1e9f;
        engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed(name);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetComponent<Sewing::SewingNailsManager>(), nullptr);
        root->AddComponent<Sewing::SewingAutoPlayer>();
        const GameManager::Result result = Play(60.0f);
        EXPECT_EQ(result, GameManager::Result::Win) << "after " << engine::Time::time() << " s";
        ASSERT_NE(GameManager::instance(), nullptr);
        EXPECT_EQ(GameManager::instance()->starsCount, 3);
        EXPECT_GE(closestToANail, -1e-3f);
        RecordProperty(name + "_seconds", std::to_string(engine::Time::time()));
        RecordProperty(name + "_closest", std::to_string(closestToANail));
    }
}

TEST_F(NailsLevels, TighteningCountsARealPullOrAutomaticTighteningOnly) {
    engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed("templates/levels/NailsLevel1");
    ASSERT_NE(root, nullptr);
    eng->Step();
    eng->Step();
    auto* manager = root->GetComponent<Sewing::SewingNailsManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->isTighting());  // nothing pulls yet
    manager->useAutoTighting = true;
    EXPECT_TRUE(manager->isTighting());
    manager->PreventTighting = true;
    EXPECT_TRUE(manager->isTighting());  // automatic tightening is not prevented by the flag
    manager->useAutoTighting = false;
    EXPECT_FALSE(manager->isTighting());
}

}  // namespace
