// Picture tests of the shipped framework templates drawn headless (540 x 960, half the
// reference): the win window with three stars and its reward, the skins tab with a bought and
// a locked cell, and the coin burst with coins on their way to the money counter.
#include "tests/support/FrameworkViewsFixture.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "toolkit/ECSGame/Levels/RegisterLevelFlowViews.h"
#include "toolkit/ECSGame/Levels/WinLevelWindow.h"
#include "toolkit/ECSGame/Money/MoneySoakEffect.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"
#include "toolkit/ECSGame/Skins/MoneySkinItemView.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"
#include "toolkit/UI/Tweens/TweenScale.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace fwviews;
using namespace KestruneTools::ECSGame::Levels;
using sewingtest::Rgb;

// Draws shipped templates headless and judges the picture by counting pixels of a colour class
// inside small rectangles, so a check tolerates small drawing differences but fails when a part is
// absent, misplaced or covered. Each test starts the root, advances a set number of frames with
// Steps and then reads the frame through At, Count or CountNear. Positions are screen pixels with
// y growing upward, while rects are laid out in canvas units, two to a pixel. Gold and Ink are
// loose ranges instead of exact colours, which leaves room for shading and smoothed edges.
bool Gold(Rgb c) { return c[0] > 190 && c[1] > 130 && c[2] < 130; }
bool Ink(Rgb c) { return c[0] < 110 && c[1] < 110 && c[2] < 120; }

class ViewsPictureTest : public FrameworkPictureTest {
protected:
    void RegisterViews(reflect::Registry& reg) override { RegisterLevelFlowViews(reg); }
    // Samples pixel centres (the + 0.5f) over a half-open rectangle whose corners are cut to whole
    // pixels: {120, 525} to {190, 595} gives 70 x 70 = 4900 samples. An empty or reversed
    // rectangle yields 0. The predicate is a plain function pointer, so a lambda with captures
    // does not fit.
    int Count(glm::vec2 lo, glm::vec2 hi, bool (*test)(Rgb)) const {
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
                if (test(At({x + 0.5f, y + 0.5f}))) ++n;
        return n;
    }
};

TEST_F(ViewsPictureTest, WinWindowWithThreeStarsAndTheReward) {
    FwRoot& r = StartRoot();
    r.levels->stars = 3;
    r.levels->winMoney = 50;
    auto* win = KestruneTools::UI::Window::Show<WinLevelWindow>(engine::Resources::LoadTemplate("templates/Levels/WinLevelWindow"));
    ASSERT_TRUE(win);
    Steps(90);
    ASSERT_EQ(win->stars.size(), 3u);
    EXPECT_EQ(win->rewardView->rewardText->text, "50");
    // Stars 115 px apart, 80 px above the middle; the amount right of the coin below it.
    for (int i = 0; i < 3; ++i) {
        // Gives centres at 155, 270 and 385. The threshold of 1500 is about 31 % of the 4900
        // samples around each centre, which leaves room for the gaps between a star's points.
        const float x = 270.0f + (i - 1) * 115.0f;
        EXPECT_GT(Count({x - 35, 525}, {x + 35, 595}, Gold), 1500) << "star " << i + 1;
    }
    EXPECT_GT(Count({240, 390}, {380, 450}, Ink), 300) << "the reward number";
    EXPECT_GT(Count({175, 390}, {220, 450}, Gold), 800) << "the coin beside it";
    EXPECT_TRUE(win->buttonsParent->activeSelf());
}

TEST_F(ViewsPictureTest, SkinsTabWithABoughtAndALockedCell) {
    auto sprite = std::make_shared<render::Sprite>();
    sprite->texture = render::Texture::LoadResource("sprites/Star");
    FwRoot& r = StartRoot({true, false});
    // The icons go in before the window is shown, so its cells find them when they appear. The
    // star reads as gold, which lets the same predicate tell a bright skin from a dimmed one.
    for (auto& item : coinConfig->items) item.ico = sprite;
    r.money->SetStartMoney(50);
    auto* window = KestruneTools::UI::Window::Show<SkinsWindow>(engine::Resources::LoadTemplate("templates/Skins/SkinsWindow"));
    ASSERT_TRUE(window);
    Steps(2);
    auto& tab = *window->moneyTab;
    ASSERT_EQ(tab.shownItems.size(), 2u);
    EXPECT_EQ(window->header->text, "Skins");
    EXPECT_EQ(tab.unlockPriceText->text, "200");
    // Cells of 150 px, 20 px apart, centred 50 px above the middle.
    const glm::vec2 bought{185, 530}, locked{355, 530};
    // Half a cell is 75 px, so an offset of 60 lands 15 px inside the lower left corner, on the
    // panel and clear of the skin in the middle.
    const Rgb overlay = At(locked + glm::vec2(-60, -60));
    EXPECT_LT(overlay[0], 130) << "the locked cell is covered";
    EXPECT_GT(At(bought + glm::vec2(-60, -60))[0], 230) << "the bought cell's panel shows";
    EXPECT_GT(Count(bought + glm::vec2(-30, -45), bought + glm::vec2(30, -15), Gold), 600) << "its skin";
    EXPECT_EQ(Count(locked + glm::vec2(-30, -45), locked + glm::vec2(30, -15), Gold), 0) << "dimmed";
    const Rgb green{92, 179, 107};
    // The box reaches from 40 to 80 px off the centre, 5 px past the cell's edge, so a mark that
    // overhangs the corner still counts.
    EXPECT_GT(CountNear(bought + glm::vec2(40, 40), bought + glm::vec2(80, 80), green, 40), 150) << "selected";
    EXPECT_EQ(CountNear(locked + glm::vec2(40, 40), locked + glm::vec2(80, 80), green, 40), 0);
}

TEST_F(ViewsPictureTest, CoinBurstMidFlight) {
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = render::Color{0, 0, 0, 1};
    ui::RectTransform& counterRect = MakeRect(*canvas, "Money", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {400, 100});
    ui::RectTransform& iconRect = MakeRect(counterRect, "Icon", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {40, 0}, {80, 80});
    iconRect.gameObject().AddComponent<ui::Image>().color = render::Color{0.3f, 0.3f, 0.9f, 1};
    auto& bump = iconRect.gameObject().AddComponent<KestruneTools::UI::TweenScale>();
    bump.tgt = &iconRect.transform();
    auto& counter = counterRect.gameObject().AddComponent<PlayerMoneyView>();
    counter.moneyIcoTween = &bump;
    engine::SceneObject* effectObject = engine::Instantiate(engine::Resources::LoadTemplate("templates/effects/CoinBurst"));
    ASSERT_TRUE(effectObject);
    auto* effect = effectObject->GetComponent<MoneySoakEffect>();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->particlesCount, 15);
    FwRoot& r = StartRoot();
    Steps(1);
    r.money->AddMoneySoaked(100, 1, CurrencyType::Soft);
    Steps(150);  // 2 s of explosion, then the first coins fly
    ASSERT_TRUE(effect->isPlaying());
    ASSERT_GT(effect->countFlying, 0);

    // The coin in flight nearest the counter, on the screen.
    const render::ParticleSystem& ps = *effect->particleSystem;
    const glm::vec3 burstPoint = camera.WorldToScreenPoint(ps.transform().position());
    const glm::vec3 icon = camera.WorldToScreenPoint(ps.transform().TransformPoint(effect->TargetFor(counter)));
    // The counter is 400 units wide, so its left edge lies 200 units = 100 px left of the middle
    // at 270. The icon sits 40 units = 20 px in from there: x = 190. The 100 units below the top
    // make y = 910.
    EXPECT_NEAR(icon.x, 270 - 100 + 20, 2);
    EXPECT_NEAR(icon.y, 960 - 50, 2);
    // Starts below the screen so that a visible coin replaces it. A landed coin stays in the list
    // at the icon with size 0; without the size check it would win as the highest and break the
    // upper bound below.
    glm::vec3 best{0, -1, 0};
    for (const render::Particle& p : ps.particles())
        if (p.size > 0) {
            const glm::vec3 s = camera.WorldToScreenPoint(ps.transform().TransformPoint(p.position));
            if (s.y > best.y) best = s;
        }
    ASSERT_GT(best.y, burstPoint.y + 120) << "a coin has left the burst";
    ASSERT_LT(best.y, icon.y - 20) << "and is still on its way";
    EXPECT_GT(Count({best.x - 20, best.y - 20}, {best.x + 20, best.y + 20}, Gold), 250) << "drawn there";
    // The burst and the payout have separate end conditions, and the amount is read once both
    // hold.
    ASSERT_TRUE(StepUntil([&] { return !effect->isPlaying() && !PlayerMoneyController::shouldSoak(); }, 200));
    EXPECT_EQ(r.money->amount(), 100);
}

}  // namespace
