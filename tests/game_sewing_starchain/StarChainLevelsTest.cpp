// The shipped dot-to-dot pictures: counted apart from the regular levels, they pass the linter
// with the mode's rules, the linter rejects broken copies, and the scripted player joins every
// picture through injected pointer input (the view zooming and following as it goes) until the
// picture is shown and the level won.
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/StarChain/StarChainAutoPlayer.h"
#include "game/Sewing/StarChain/StarChainCamera.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "game/Sewing/StarChain/StarChainImage.h"
#include "game/Sewing/StarChain/StarChainLevelLinter.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "game/Sewing/StarChain/StarChainNeedle.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Brodix::GameManager;
using engine::Json;
using Sewing::StarChainManager;

// Fixture for tests that work on level data and on whole running levels. The linter tests only
// read or edit templates, while the scripted playthrough swaps in a new engine for each picture
// through NewEngine.
class StarChainLevels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        Sewing::RegisterStarChainTypes(reflect::Registry::Default());
        NewEngine();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void NewEngine() {
        eng = std::make_unique<engine::Engine>();
        // The tween manager is shared by the whole process, so it has to be attached again to
        // every engine that is created.
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    std::unique_ptr<engine::Engine> eng;
};

// The loader counts dot-to-dot levels by their name prefix and regular ones when called without a
// prefix. Each count must equal the length of the matching linter's list, so a level that only one
// side recognises makes the test fail.
TEST_F(StarChainLevels, AreCountedApartFromTheRegularLevels) {
    EXPECT_GE(Sewing::SewingLevelLoader::LevelCount(StarChainManager::kLevelPrefix), 3);
    EXPECT_EQ(static_cast<int>(Sewing::StarChainLevelLinter::Levels().size()),
              Sewing::SewingLevelLoader::LevelCount(StarChainManager::kLevelPrefix));
    EXPECT_EQ(static_cast<int>(Sewing::LevelLinter::RegularLevels().size()), Sewing::SewingLevelLoader::LevelCount());
}

TEST_F(StarChainLevels, PassTheLinterWithTheirOwnRules) {
    for (const std::string& name : Sewing::StarChainLevelLinter::Levels()) {
        // Problems are joined into one text, so a failing picture prints all of them at once. An
        // empty text means the linter found nothing.
        std::string all;
        for (const auto& p : Sewing::StarChainLevelLinter::Check(name)) all += p + "\n";
        EXPECT_EQ(all, "") << name;
    }
}

// Each case damages a copy of StarChain1 in one way and expects a matching complaint. The edits
// address parts by position, such as the manager as component 2 and the dots under the picture's
// second child, so reordering that template means updating them.
TEST_F(StarChainLevels, BrokenPicturesAreRejected) {
    auto picture = [](Json& l) -> Json& {
        for (Json& child : l["children"])
            if (child["name"] == "Picture") return child;
        // Falls back to the level itself when there is no such child. The name assertion in the
        // loop then stops the test before an edit lands in the wrong place.
        return l;
    };
    auto dots = [&](Json& l) -> Json& { return picture(l)["children"][1]["children"]; };
    struct Case {
        const char* what;
        // Edits the level in place; the linter sees it only after this has run.
        std::function<void(Json&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"regular manager", [](Json& l) { l["components"][2] = {{"type", "Sewing.SewingManager"}}; },
         "needs a Sewing.StarChainManager"},
        {"no picture", [](Json& l) { l["components"][2]["fields"].erase("levelImage"); }, "names no picture"},
        {"no colour image", [&](Json& l) { picture(l)["components"][0]["fields"].erase("colorImage"); },
         "no colour image"},
        {"last dot too early", [&](Json& l) { dots(l)[2]["components"][0]["fields"]["isLast"] = true; },
         "marked last but the chain goes on"},
        {"final dot not last", [&](Json& l) { dots(l).back()["components"][0]["fields"].erase("isLast"); },
         "is not marked last"},
        {"regular thread", [](Json& l) { l["components"][2]["fields"]["sewingLineTemplate2"] = {{"resource", "templates/levels/Stitch"}}; },
         "has no Sewing.StarChainThreadSpine"},
        {"a dot out of reach", [&](Json& l) { dots(l)[3]["transform"]["position"] = {7.5, -11.0, 0.0}; },
         "is longer than the thread"},
        {"a dot out of view", [&](Json& l) { dots(l)[0]["transform"]["position"] = {0.0, 15.5, 0.0}; },
         "outside the zoomed-out view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loaded data is copied for each case, so damage from one case does not carry over to
        // the next.
        Json level = *engine::Resources::LoadJson("templates/levels/StarChain1");
        ASSERT_EQ(level["components"][2]["type"], "Sewing.StarChainManager");
        ASSERT_EQ(picture(level)["name"], "Picture");
        c.breakIt(level);
        std::string all;
        for (const auto& p : Sewing::StarChainLevelLinter::Check(engine::Template(level))) all += p + "\n";
        // Looks for the expected words anywhere in the output, because one edit may break several
        // rules at once.
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

// Plays each picture from start to finish. The auto player acts as the engine steps, while the
// loop only observes and records what happened, leaving the judgement to the checks at the end.
TEST_F(StarChainLevels, ScriptedPlayerJoinsEveryPictureAndWins) {
    const auto names = Sewing::StarChainLevelLinter::Levels();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A new engine keeps the objects, time and result of the previous picture out of this one.
        NewEngine();
        engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed(name);
        ASSERT_NE(root, nullptr);
        auto* manager = root->GetComponent<StarChainManager>();
        ASSERT_NE(manager, nullptr);
        auto& player = root->AddComponent<Sewing::StarChainAutoPlayer>();
        const engine::ScreenInfo screen = engine::Application::screen();
        bool zoomed = false, followed = false, inWindow = true;
        GameManager::Result result = GameManager::Result::None;
        // Gives up after 5400 frames, which is 90 simulated seconds, so a player that gets stuck
        // fails the test instead of hanging it.
        for (int frame = 0; frame < 60 * 90 && result == GameManager::Result::None; ++frame) {
            eng->Step();
            const glm::vec2 p = engine::Input::mousePosition();
            // The pointer matters only while the button is held. One position outside the window
            // makes the flag false for good; the far edges count as outside, so x may run from 0
            // up to but not including the width.
            if (engine::Input::GetMouseButton(0))
                inWindow = inWindow && p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(screen.width) &&
                           p.y < static_cast<float>(screen.height);
            if (const auto* view = Sewing::StarChainCamera::instance()) {
                // Both flags stay set once seen, since the camera may have zoomed out and dropped
                // its offset again by the time the level is won.
                zoomed = zoomed || view->IsZoomed();
                followed = followed || view->Offset() != glm::vec3(0.0f);
            }
            if (const GameManager* game = GameManager::instance()) result = game->result();
        }
        EXPECT_EQ(result, GameManager::Result::Win) << player.dotsReached() << " dots reached after " << engine::Time::time() << " s";
        EXPECT_TRUE(inWindow);
        EXPECT_TRUE(manager->AllHolesTaked());
        EXPECT_TRUE(manager->AllThreadsTighten());
        // A chain of dots needs one thread fewer than it has dots: three dots are joined by two.
        EXPECT_EQ(manager->lines.size() + 1, manager->holes.size());
        // Full opacity means the finished colour picture has been completely revealed.
        EXPECT_FLOAT_EQ(manager->levelImage->colorImage->color.a, 1.0f);
        // Makes sure the win came from joining the dots and not from skipping the level.
        EXPECT_FALSE(GameManager::instance()->skipUsed);
        // The camera checks apply only if a dot-to-dot camera exists; without one the flags could
        // never have been set.
        if (Sewing::StarChainCamera::instance()) {
            EXPECT_TRUE(zoomed);
            EXPECT_TRUE(followed);
        }
    }
}

}  // namespace
