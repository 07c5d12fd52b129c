// The skins window drawn headless on a phone-sized screen with a notch: the title, the tab
// names, the prices and the free-coins label hold ink of their colours, the thread icons are
// drawn in their cells, and every button lies inside the safe area, below the notch; a bought
// skin's burst is drawn over its cell and then goes.
#include "tests/game_app/StoreFixture.h"

#include "game/App/Store/BrodixSkinsWindow.h"
#include "game/App/Store/SkinTabContents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Button.h"
#include "tests/game_sewing/PixelProbe.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using sewingtest::Rgb;

class SkinsWindowPicture : public storetest::StoreTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960, kNotch = 60;

    void SetUp() override {
        StoreTest::SetUp();
        render::RenderTargetOptions o;
        o.headless = true;
        o.width = kWidth;
        o.height = kHeight;
        target = render::RenderTarget::Create(o);
        ASSERT_TRUE(target);
        target->SetKeepLastFrame(true);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
        SetScreen(kWidth, kHeight, kNotch);  // after the target, which reports its own screen
    }
    void TearDown() override {
        system.reset();
        target.reset();
        StoreTest::TearDown();
    }
    Rgb At(glm::vec2 p) const {
        return sewingtest::PixelAt(target->lastFrame(), target->lastFrameWidth(), target->lastFrameHeight(), p);
    }
    int CountNear(glm::vec2 lo, glm::vec2 hi, Rgb want, int tolerance) const {
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
                if (sewingtest::Near(At({x + 0.5f, y + 0.5f}), want, tolerance)) ++n;
        return n;
    }
    static void Box(engine::Component& c, glm::vec2& lo, glm::vec2& hi) {
        const auto corners = c.gameObject().GetComponent<ui::RectTransform>()->GetWorldCorners();
        lo = glm::vec2(corners[0]);
        hi = glm::vec2(corners[2]);
    }
    static Rgb Ink(const ui::Label& l) {
        return {static_cast<int>(l.color.r * 255 + 0.5f), static_cast<int>(l.color.g * 255 + 0.5f),
                static_cast<int>(l.color.b * 255 + 0.5f)};
    }
    ui::Label& LabelAt(engine::SceneObject& root, const char* path) {
        engine::Transform* t = root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t->gameObject().GetComponent<ui::Label>();
    }

    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
};

TEST_F(SkinsWindowPicture, LabelsInkAndButtonsInsideTheSafeArea) {
    SetCoins(200);
    auto& w = Open<Brodix::BrodixSkinsWindow>("templates/Store/SkinsWindow");
    Steps(3);
    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "skins_window.png").string()));

    engine::SceneObject& top = w.gameObject();
    glm::vec2 lo, hi;
    for (const char* path : {"SafeArea/Panel/Title", "SafeArea/Panel/Tabs/LineTab/Text", "SafeArea/Panel/Tabs/HandTab/Text",
                             "SafeArea/Panel/GetCoins/Text"}) {
        SCOPED_TRACE(path);
        ui::Label& label = LabelAt(top, path);
        Box(label, lo, hi);
        EXPECT_GT(CountNear(lo, hi, Ink(label), 40), 80) << "label ink";
    }
    auto& page = static_cast<Brodix::SkinTabContents&>(*w._tabs[0]->_contents);
    ASSERT_EQ(page.items.size(), 6u);
    for (int i : {1, 3}) {
        SCOPED_TRACE(i);
        ui::Label& price = *page.items[i]->_priceText;
        Box(price, lo, hi);
        EXPECT_GT(CountNear(lo, hi, Ink(price), 40), 20) << "price ink";
        // The blue and gold spools show their thread colour in the icon.
        Box(*page.items[i]->_image, lo, hi);
        const Rgb thread = i == 1 ? Rgb{56, 117, 230} : Rgb{255, 199, 51};
        EXPECT_GT(CountNear(lo, hi, thread, 45), 100) << "thread colour in the icon";
    }

    // The safe area leaves out the notch at the top; every button lies inside it.
    engine::Transform* safe = top.transform().Find("SafeArea");
    ASSERT_NE(safe, nullptr);
    glm::vec2 safeLo, safeHi;
    Box(*safe->gameObject().GetComponent<ui::RectTransform>(), safeLo, safeHi);
    EXPECT_NEAR(safeHi.y, kHeight - kNotch, 1.0f);
    EXPECT_NEAR(safeLo.y, 0.0f, 1.0f);
    const auto buttons = top.GetComponentsInChildren<ui::Button>(true);
    EXPECT_GE(buttons.size(), 10u);  // close, two tabs, free coins, six thread and four hand cells
    for (ui::Button* b : buttons) {
        SCOPED_TRACE(b->gameObject().name());
        Box(*b, lo, hi);
        EXPECT_GE(lo.x, safeLo.x - 0.5f);
        EXPECT_GE(lo.y, safeLo.y - 0.5f);
        EXPECT_LE(hi.x, safeHi.x + 0.5f);
        EXPECT_LE(hi.y, safeHi.y + 0.5f);
    }
}

TEST_F(SkinsWindowPicture, BuyingASkinDrawsItsBurstOverItsCell) {
    SetCoins(200);
    auto& w = Open<Brodix::BrodixSkinsWindow>("templates/Store/SkinsWindow");
    Steps(200);  // the newly-affordable glow has come and gone
    auto& page = static_cast<Brodix::SkinTabContents&>(*w._tabs[0]->_contents);
    ASSERT_GE(page.items.size(), 2u);
    Brodix::BrodixSkinItemView& cell = *page.items[1];  // 150 coins: affordable
    ASSERT_FALSE(cell.Bought);
    cell.OnButtonPressed();
    ASSERT_TRUE(cell.Bought);
    EXPECT_EQ(cell.burstsPlayed(), 1);
    Steps(6);
    const auto dir = std::filesystem::path(KT_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(target->WriteScreenshot((dir / "skins_window_burst.png").string()));
    const std::vector<std::uint8_t> during = target->lastFrame();
    Steps(60);  // past the burst's lifetime: the bought, equipped cell alone
    ASSERT_FALSE(cell._particleSystem->isPlaying());
    EXPECT_FALSE(cell._particleSystem->gameObject().activeSelf());

    glm::vec2 lo, hi;
    Box(cell, lo, hi);
    int inCell = 0, elsewhere = 0;
    const std::vector<std::uint8_t>& after = target->lastFrame();
    ASSERT_EQ(during.size(), after.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const glm::vec2 p{x + 0.5f, y + 0.5f};
            const Rgb a = sewingtest::PixelAt(during, kWidth, kHeight, p), b = At(p);
            if (sewingtest::Near(a, b, 40)) continue;
            const bool inside = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
            ++(inside ? inCell : elsewhere);
        }
    EXPECT_GT(inCell, 300) << "the burst's stars are drawn over the cell";
    EXPECT_LT(elsewhere, inCell / 10) << "and stay about it";
}

}  // namespace
