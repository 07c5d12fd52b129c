// Every shipped regular and easier level, played headless by the scripted player through injected pointer
// input as a person with a mouse plays it (the pointer inside the window, moved a step a frame),
// is won with three stars in bounded game time; a player who leaves a seam out of reach ends a
// level imperfectly, and one who lets go of a pull halfway finishes with a fresh grab.
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Host/MouseTouchUtils.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Play/SewingToy.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/RegisterUiComponents.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::GameManager;

class LevelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }

    // Steps until the level manager has its result or `seconds` of game time have passed.
    // Watches the pointer: while the button is held it stays inside the window and moves at
    // most maxStep pixels a frame.
    GameManager::Result Play(float seconds, float maxStep = 1e9f) {
        const int frames = static_cast<int>(seconds * 60.0f);
        const engine::ScreenInfo screen = engine::Application::screen();
        for (int i = 0; i < frames; ++i) {
            eng->Step();
            const glm::vec2 p = engine::Input::mousePosition();
            if (engine::Input::GetMouseButton(0)) {
                EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(screen.width) && p.y < static_cast<float>(screen.height))
                    << "pointer outside the window at " << p.x << "," << p.y;
                if (held) {
                    EXPECT_LE(glm::distance(p, last), maxStep + 0.01f);
                    dragged += glm::distance(p, last);
                }
                farthest = std::max(farthest, glm::distance(p, grabbedAt));
                if (!held) grabbedAt = p;
            }
            held = engine::Input::GetMouseButton(0);
            last = p;
            const GameManager* game = GameManager::instance();
            if (game && game->result() != GameManager::Result::None) return game->result();
        }
        return GameManager::Result::None;
    }
    void ResetPointerWatch() {
        held = false;
        dragged = farthest = 0.0f;
    }

    bool held = false;
    glm::vec2 last{0.0f}, grabbedAt{0.0f};
    float dragged = 0.0f;   // pixels the pointer moved with the button held
    float farthest = 0.0f;  // pixels from where a grab began

    std::unique_ptr<engine::Engine> eng;
};

TEST_F(LevelPlayTest, ScriptedPlayerWinsEveryShippedLevelWithThreeStarsAndThePointerInTheWindow) {
    // The regular levels and the easier set that the easier levels view plays.
    std::vector<std::string> levels = Sewing::LevelLinter::RegularLevels();
    ASSERT_GE(levels.size(), 12u);
    const auto easier = Sewing::LevelLinter::EasierLevels();
    ASSERT_GE(easier.size(), 4u);
    levels.insert(levels.end(), easier.begin(), easier.end());
    for (const std::string& name : levels) {
        SCOPED_TRACE(name);
        const std::string shortName = name.substr(name.rfind('/') + 1);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed(name);
        ASSERT_NE(root, nullptr);
        auto& player = root->AddComponent<Sewing::SewingAutoPlayer>();
        ResetPointerWatch();
        const GameManager::Result result = Play(60.0f, player.maxPointerStep);
        // What a person's hand does: the whole drag, and the farthest reach of one grab.
        RecordProperty(shortName + "_dragged_px", static_cast<int>(dragged));
        RecordProperty(shortName + "_farthest_px", static_cast<int>(farthest));
        EXPECT_LT(farthest, 540.0f);
        const GameManager* game = GameManager::instance();
        ASSERT_NE(game, nullptr);
        const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
        EXPECT_EQ(result, GameManager::Result::Win)
            << shortName << " holes taken " << manager->HolesTakenPercent << "% after " << engine::Time::time() << " s";
        EXPECT_EQ(game->starsCount, 3);
        EXPECT_FALSE(game->skipUsed);
    }
}

TEST_F(LevelPlayTest, ScriptedPlayerWinsEveryShippedLevelWithTheVisibleNeedle) {
    // The config chooses the 3D needle: the player locks its point into each hint hole and
    // pushes it through, as a finger does, and pulls the thread tight at the end.
    const int count = Sewing::SewingLevelLoader::LevelCount();
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        Sewing::SewingLevelLoader::CreateShippedConfig();
        Brodix::GameConfig::instance()->needleVisible = true;
        engine::SceneObject* root = Sewing::SewingLevelLoader::Build(n);
        ASSERT_NE(root, nullptr);
        const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
        ASSERT_TRUE(manager->needleVisile);
        ASSERT_FALSE(manager->sewingNeedle1Instance->gameObject().activeSelf());
        auto& player = root->AddComponent<Sewing::SewingAutoPlayer>();
        ResetPointerWatch();
        const GameManager::Result result = Play(90.0f, player.maxPointerStep);
        const GameManager* game = GameManager::instance();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(result, GameManager::Result::Win)
            << "level " << n << " holes taken " << manager->HolesTakenPercent << "% after " << engine::Time::time()
            << " s, hint " << player.nextHintIndex();
        EXPECT_EQ(game->starsCount, 3);
        EXPECT_TRUE(manager->IsAllHolesIsProperlyConnect());
        EXPECT_FALSE(game->skipUsed);
    }
}

TEST_F(LevelPlayTest, LeavingTheLastSeamOpenEndsImperfectlyWithAStarPerTornPartLost) {
    // The three-part level: the player sews the head on and gives up on the tail. The
    // tail's holes are put out of play (hidden, as a finished seam's would be), the scripted
    // player tightens what it sewed and waits; the still, wrongly sewn toy ends the level.
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(3);
    ASSERT_NE(root, nullptr);
    auto* level = root->GetComponent<Sewing::SewingLevel>();
    ASSERT_EQ(level->hintOrder.size(), 8u);
    for (std::size_t i = 5; i < level->hintOrder.size(); ++i) level->hintOrder[i]->Hide();
    level->hintOrder.resize(5);
    auto& player = root->AddComponent<Sewing::SewingAutoPlayer>();

    const GameManager::Result result = Play(60.0f);
    const GameManager* game = GameManager::instance();
    const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(player.done());
    EXPECT_EQ(result, GameManager::Result::Win) << "after " << engine::Time::time() << " s";
    EXPECT_FALSE(manager->IsAllHolesIsProperlyConnect());
    EXPECT_LT(manager->HolesTakenPercent, 100.0f);
    // One part, the tail, was left off: one star lost.
    const auto torn = root->GetComponentInChildren<Sewing::SewingToy>()->GetTornParts();
    EXPECT_TRUE(std::any_of(torn.begin(), torn.end(), [](const Sewing::SewingCloth* c) { return c->name() == "Tail"; }));
    EXPECT_EQ(game->starsCount, 2);
    EXPECT_GE(engine::Time::time(), Brodix::GameConfig::Current().dirtyWinTimer);
    EXPECT_FALSE(game->skipUsed);
}

TEST_F(LevelPlayTest, SewingTheBearsHeadRightPairFirstLeavesTheArmOutOfReachAndEndsImperfectly) {
    // The bear's thread starts in the middle of the head's seam; the hint sews the head's left
    // pair, then its right pair, and goes on down to the arm. A player who sews the right pair
    // first ends the head's seam on its left side, where the arm's seam lies beyond the
    // thread's reach: once the player pulls the head on tight and the toy has come to rest, the
    // level ends imperfectly, with a star lost for the arm.
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(4);
    ASSERT_NE(root, nullptr);
    auto* level = root->GetComponent<Sewing::SewingLevel>();
    auto hole = [&](const std::string& path) {
        engine::Transform* t = root->transform().Find("Toy/" + path);
        return engine::Ref<Sewing::SewingHole>(t ? t->gameObject().GetComponent<Sewing::SewingHole>() : nullptr);
    };
    level->hintOrder.clear();
    for (const char* path : {"Head/H2", "Body/H2", "Body/H3", "Head/H3", "Head/H1", "Body/H1"}) {
        level->hintOrder.push_back(hole(path));
        ASSERT_TRUE(level->hintOrder.back()) << path;
    }
    auto& player = root->AddComponent<Sewing::SewingAutoPlayer>();
    const auto unsewn = {hole("Body/H4"), hole("Arm/H1"), hole("Arm/H2"), hole("Body/H5")};

    const GameManager::Result result = Play(60.0f, player.maxPointerStep);
    const GameManager* game = GameManager::instance();
    const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(player.done());
    EXPECT_EQ(result, GameManager::Result::Win) << "after " << engine::Time::time() << " s";
    EXPECT_FALSE(manager->IsAllHolesIsProperlyConnect());
    // Nothing was hidden: the arm's seam is open, visible and beyond the thread's reach.
    const Sewing::SewingLinePainter* open = manager->ActiveLine();
    ASSERT_TRUE(open && open->startHole);
    const float reach = open->sewingSpine()->rope().MaxLength();
    for (const auto& h : unsewn) {
        EXPECT_TRUE(h->Visible() && !h->IsTaken()) << h->name();
        EXPECT_GT(glm::distance(glm::vec2(h->position()), glm::vec2(open->startHole->position())), reach) << h->name();
    }
    // The arm was left off, the head sewn on: one star lost (the body, whose physics the end of
    // the level has removed, is no longer told apart as the static part here).
    const auto torn = root->GetComponentInChildren<Sewing::SewingToy>()->GetTornParts();
    auto named = [&](const char* name) {
        return std::any_of(torn.begin(), torn.end(), [&](const Sewing::SewingCloth* c) { return c->name() == name; });
    };
    EXPECT_TRUE(named("Arm"));
    EXPECT_FALSE(named("Head"));
    EXPECT_EQ(game->starsCount, 2);
    EXPECT_GE(engine::Time::time(), Brodix::GameConfig::Current().dirtyWinTimer);
    EXPECT_FALSE(game->skipUsed);
}

TEST_F(LevelPlayTest, APullLetGoHalfwayWaitsAndAFreshGrabInTheWindowFinishesTheLevel) {
    // The chick: every hole sewn, the player pulls for a moment and lets go before the seam is
    // closed. The level waits with the head still off; the player grabs again in the middle of
    // the window and pulls out past the thread's reach, and the level is won.
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(2);
    ASSERT_NE(root, nullptr);
    const auto* level = root->GetComponent<Sewing::SewingLevel>();
    auto* player = &root->AddComponent<Sewing::SewingAutoPlayer>();
    int pulled = 0;
    for (int frame = 0; frame < 60 * 60 && pulled < 8; ++frame) {
        eng->Step();
        const Sewing::SewingManager* manager = Sewing::SewingManager::instance();
        if (player->nextHintIndex() >= static_cast<int>(level->hintOrder.size()) && manager->isTighting()) ++pulled;
    }
    ASSERT_EQ(pulled, 8) << "the scripted player never pulled";
    engine::DestroyImmediate(player);
    const glm::vec2 at = engine::Input::mousePosition();
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, at);

    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    EXPECT_EQ(Play(3.0f), GameManager::Result::None);
    EXPECT_FALSE(manager->isFinished);
    EXPECT_FALSE(manager->isWinStarted);
    for (const auto& cloth : manager->clothes) EXPECT_FALSE(cloth->IsMoving()) << cloth->name();

    // A fresh grab in the middle of the window, pulled a step a frame away from the seam.
    Sewing::SewingNeedle1* needle = manager->sewingNeedle1Instance.get();
    const Sewing::SewingLinePainter* open = manager->ActiveLine();
    ASSERT_TRUE(needle && open && open->startHole);
    const glm::vec2 s{open->startHole->position()};
    const glm::vec2 away = glm::normalize(glm::vec2(needle->points()[1]) - s);
    const glm::vec2 goal = s + away * (open->sewingSpine()->rope().MaxLength() + 1.0f + needle->length());
    const glm::vec2 delta = (goal - needle->points()[1]) / needle->unitSize();
    const engine::ScreenInfo screen = engine::Application::screen();
    glm::vec2 pointer{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
    engine::Input::InjectPointer(-1, engine::TouchPhase::Began, pointer);
    eng->Step();
    const glm::vec2 end = pointer + delta;
    ASSERT_TRUE(end.x > 0 && end.y > 0 && end.x < static_cast<float>(screen.width) && end.y < static_cast<float>(screen.height));
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, pointer + delta * (static_cast<float>(i) / 20.0f));
        eng->Step();
    }
    EXPECT_EQ(Play(10.0f), GameManager::Result::Win);
    EXPECT_EQ(GameManager::instance()->starsCount, 3);
}

}  // namespace

namespace {

// A button over the cloth takes the press: the thread head never starts a drag under the
// interface, and a press on the same spot with the button gone does.
TEST_F(LevelPlayTest, APressOnAButtonOverTheClothNeverStartsADrag) {
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(1);
    ASSERT_NE(root, nullptr);
    ui::RegisterUiComponents(reflect::Registry::Default());
    engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    auto& canvasObject = engine::SceneObject::Create("Canvas");
    canvasObject.AddComponent<ui::Canvas>().scaleWithScreenSize = false;  // canvas units are pixels
    eng->Step();

    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    Sewing::SewingNeedle1* needle = manager->sewingNeedle1Instance.get();
    ASSERT_NE(needle, nullptr);
    // On the cloth: the hole the thread starts at.
    const glm::vec2 spot{manager->camera->WorldToScreenPoint(manager->ActiveLine()->startHole->position())};
    auto& buttonObject = engine::SceneObject::Create("Button", &canvasObject.transform());
    auto& rect = buttonObject.AddComponent<ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.anchoredPosition = spot;
    rect.sizeDelta = {120.0f, 120.0f};
    buttonObject.AddComponent<ui::Image>();
    int clicks = 0;
    buttonObject.AddComponent<ui::Button>().onClick.Add([&] { ++clicks; });
    eng->Step();

    auto tap = [&](engine::TouchPhase phase) {
        engine::Input::InjectPointer(-1, phase, spot);
        eng->Step();
    };
    tap(engine::TouchPhase::Began);
    EXPECT_TRUE(Brodix::MouseTouchUtils::PointIsOverUI());
    EXPECT_FALSE(needle->isDragBeggined()) << "the press on the button started a drag";
    tap(engine::TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(needle->isDragBeggined());

    buttonObject.SetActive(false);
    tap(engine::TouchPhase::Began);
    EXPECT_FALSE(Brodix::MouseTouchUtils::PointIsOverUI());
    EXPECT_TRUE(needle->isDragBeggined()) << "a press outside all interface starts the drag";
    tap(engine::TouchPhase::Ended);
}

}  // namespace
