// Flip-book frames: progress to index, looping time forms (also before their start time),
// durable-process and storyboard forms, the animated icon's appear / loop with pause /
// disappear, and processes as long as an animation.
#include "tests/engine/EngineFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/ECSGame/DurableProcessUtils.h"
#include "toolkit/UI/Sprites/RegisterSpriteTypes.h"
#include "toolkit/UI/Sprites/Sprites.h"
#include "platform/reflect/Registry.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace KestruneTools::UI;
using KestruneTools::ECSGame::AnimationStoryboard;
using KestruneTools::ECSGame::DurableProcess;

namespace {

// Passed below as a progress, a time in seconds, a change time and a speed. NaN answers false to
// both x < 0 and x > 1, so a plain range check does not catch it.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Frames told apart by their fallback size (x = the frame's number, y = 1 for a shadow).
std::vector<render::Sprite> Frames(int n, float tag = 0) {
    // The frame number goes into x and the tag into y, so a test that uses several lists can tell
    // which list a shown sprite came from. n becomes an unsigned size and must not be negative.
    std::vector<render::Sprite> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)].fallbackSize = {static_cast<float>(i), tag};
    return out;
}
std::vector<SpriteAndShadow> Pairs(int n) {
    std::vector<SpriteAndShadow> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        out[static_cast<std::size_t>(i)].pic.fallbackSize = {static_cast<float>(i), 0};
        out[static_cast<std::size_t>(i)].shadow.fallbackSize = {static_cast<float>(i), 1};
    }
    return out;
}
// Reads back the number that Frames or Pairs stored in x. A default sprite has the size (1, 1) and
// would read as frame 1, so a check for "nothing shown" has to compare the whole size.
int Shown(const render::Sprite& s) { return static_cast<int>(s.fallbackSize.x); }

// Collects log messages for as long as it lives. The listener holds this object's address, so the
// object has to stay where it was built, and the destructor removes the listener before the list
// of lines goes away.
class LogLines {
public:
    LogLines() {
        handle_ = engine::Log::AddListener([this](engine::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    ~LogLines() { engine::Log::RemoveListener(handle_); }
    std::vector<std::string> lines;

private:
    int handle_;
};

// Progress is scaled to count - 1 and rounded, and only then mirrored. With 4 frames, 0.5 gives
// 1.5, which rounds to 2, and reversed 3 - 2 = 1. Mirroring before rounding would give 2 again and
// fail the third case.
TEST(SpriteIndex, AnimIndRoundsHalvesToEvenMirrorsWhenReversedAndReportsBadIndexes) {
    engine::Log::SetEcho(false);
    struct Case {
        float progress;
        int count;
        bool reverse;
        int want;
    };
    const Case cases[] = {
        {0.5f, 4, false, 2}, {0.5f, 6, false, 2}, {0.5f, 4, true, 1}, {0.5f, 6, true, 3},
        {1.0f, 1, false, 0}, {0.0f, 10, true, 9}, {1.0f, 10, false, 9}, {0.0f, 10, false, 0},
    };
    LogLines log;
    for (const Case& c : cases)
        EXPECT_EQ(Sprites::AnimInd(c.progress, c.count, c.reverse), c.want)
            << c.progress << " of " << c.count << (c.reverse ? " reversed" : "");
    EXPECT_TRUE(log.lines.empty());
    // This form takes a first and a last index: nine steps lie between 10 and 19, half of them is
    // 4.5, and the rounded 4 is added to 10.
    EXPECT_EQ(Sprites::AnimInd(0.5f, 10, 19, false), 14);  // 4.5 rounds to 4
    // The whole number 5 is taken as an index, not as a progress. It is reported but still
    // returned unchanged, so a caller must check the result before reading a list with it.
    EXPECT_EQ(Sprites::AnimInd(5, 4, false), 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "hi, AnimInd is bad, ind = 5, spritesCount = 4");
    // A process without a duration has no progress: the index is reported, never overflows.
    const int nanInd = Sprites::AnimInd(kNaN, 4, true);
    // Only "outside 0 to 3" is pinned for NaN, not an exact value, so callers can rely on the
    // index being refused but not on which number comes back.
    EXPECT_TRUE(nanInd < 0 || nanInd > 3);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SpriteIndex, LoopingTimeFormsWrapIntoTheListAlsoBeforeTheStart) {
    struct Case {
        float seconds, speed;
        int count, want;
    };
    // The index is seconds * 30 * speed, rounded and then wrapped by the count. For example -0.1 s
    // is frame -3, which wraps to 1 in a list of 4, and -5 wraps to 3.
    const Case cases[] = {
        {0, 1, 4, 0},
        {1.0f / 30, 1, 4, 1},
        {0.1f, 1, 4, 3},
        {4.0f / 30, 1, 4, 0},     // wraps
        {0.05f, 1, 4, 2},         // frame 1.5 rounds to 2
        {2.5f / 30, 1, 4, 2},     // frame 2.5 rounds to 2
        {0.05f, 2, 4, 3},         // twice as fast
        {-1.0f / 30, 1, 4, 3},    // a start time in the future: counts back from the end
        {-0.1f, 1, 4, 1},
        {-5.0f / 30, 1, 4, 3},
        {-1e9f, 1, 7, Sprites::LoopInd(-1e9f, 1, 7)},  // far outside int: still inside the list
        {0.5f, 1, 0, -1},         // empty list: nothing
        {kNaN, 1, 4, -1},
    };
    for (const Case& c : cases) {
        const int got = Sprites::LoopInd(c.seconds, c.speed, c.count);
        EXPECT_EQ(got, c.want) << c.seconds << " s at speed " << c.speed << " over " << c.count;
        // This range check is the real test of the -1e9 row, whose expected value is LoopInd's own
        // answer. An empty list and NaN are left out because they give -1.
        if (c.count > 0 && !std::isnan(c.seconds)) {
            EXPECT_TRUE(got >= 0 && got < c.count) << c.seconds;
        }
    }
}

// Gives the tests one image, one renderer and a shadow for both, as separate pointers and as one
// pair. The pair points at the same components, so a test can show frames through the pair and
// check them through the single pointers.
class SpriteShow : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Steps(30);  // now = 0.5 s
        auto& o = engine::SceneObject::Create("Pic");
        o.AddComponent<ui::RectTransform>();
        image = &o.AddComponent<ui::Image>();
        auto& so = engine::SceneObject::Create("PicShadow");
        so.AddComponent<ui::RectTransform>();
        shadowImage = &so.AddComponent<ui::Image>();
        renderer = &engine::SceneObject::Create("Renderer").AddComponent<render::SpriteRenderer>();
        shadowRenderer = &engine::SceneObject::Create("ShadowRenderer").AddComponent<render::SpriteRenderer>();
        // Filled last, because it copies the four pointers and would otherwise hold nulls. The
        // order is image, its shadow, renderer, its shadow.
        pair = {image, shadowImage, renderer, shadowRenderer};
    }
    static float Now() { return engine::Time::time(); }
    ui::Image* image = nullptr;
    ui::Image* shadowImage = nullptr;
    render::SpriteRenderer* renderer = nullptr;
    render::SpriteRenderer* shadowRenderer = nullptr;
    ImgAndShadow pair;
};

TEST_F(SpriteShow, TimeFormsShowTheLoopedEntryOnImagesRenderersAndPairs) {
    const auto frames = Frames(4);
    // 0.1 s after the start: frame 3; 1/30 s before it: frame 3 as well (the loop's end).
    Sprites::ShowAnimProcess(Now() - 0.1f, image, frames);
    EXPECT_EQ(Shown(image->sprite), 3);
    Sprites::ShowAnimProcess(Now() + 1.0f / 30, renderer, frames);
    EXPECT_EQ(Shown(renderer->sprite), 3);
    // One thirtieth of a second at speed 2 is two frames, so frame 2 is due. In the pair form the
    // target comes before the start time, while the single forms take the start time first.
    Sprites::ShowAnimProcess(pair, Now() - 1.0f / 30, Pairs(4), 2);
    EXPECT_EQ(Shown(image->sprite), 2);
    // y = 1 shows that the sprite came from the shadow half of the entry. Comparing x alone would
    // also pass if the main picture had been put on the shadow.
    EXPECT_EQ(shadowImage->sprite.fallbackSize, glm::vec2(2, 1));
    EXPECT_EQ(Shown(renderer->sprite), 2);
    EXPECT_EQ(shadowRenderer->sprite.fallbackSize, glm::vec2(2, 1));
    // Empty lists and missing targets change nothing.
    Sprites::ShowAnimProcess(Now(), image, {});
    // The cast picks the image overload, since a bare nullptr would fit the renderer one as well.
    Sprites::ShowAnimProcess(Now(), static_cast<ui::Image*>(nullptr), frames);
    Sprites::ShowAnimProcess(pair, Now(), {}, 1);
    // Frame 2 is left from the pair call above. A start time of Now() means frame 0, so any of the
    // three calls that did draw on the image would change this number.
    EXPECT_EQ(Shown(image->sprite), 2);
}

TEST_F(SpriteShow, ProcessFormsFollowProgressAndStayInsideTheList) {
    engine::Log::SetEcho(false);
    const auto frames = Frames(5);
    struct Case {
        float elapsed, duration;
        bool reverse;
        int want;
    };
    // Five frames give four steps: progress 0.25 is frame 1, reversed 4 - 1 = 3. Without a
    // duration the result is the same as for progress 0, the first frame or, reversed, the last
    // one, although AnimInd itself answers NaN with an index outside the list.
    const Case cases[] = {
        {0, 1, false, 0}, {0.5f, 1, false, 2}, {1, 1, false, 4}, {0.5f, 1, true, 2}, {0.25f, 1, true, 3},
        {2, 1, false, 4},  // past its end: progress 1
        {0, 0, false, 0},  // no duration (progress not a number): a frame of the list, no overflow
        {0, 0, true, 4},
    };
    for (const Case& c : cases) {
        // Create takes the duration first and the elapsed time second, the opposite order to the
        // fields of Case.
        const DurableProcess p = DurableProcess::Create(c.duration, c.elapsed, false);
        Sprites::ShowAnimProcess(p, image, frames, c.reverse);
        EXPECT_EQ(Shown(image->sprite), c.want) << c.elapsed << "/" << c.duration;
        Sprites::ShowAnimProcess(p, renderer, frames, c.reverse);
        EXPECT_EQ(Shown(renderer->sprite), c.want) << c.elapsed << "/" << c.duration;
        Sprites::ShowAnimProcess(p, pair, Pairs(5), c.reverse);
        // Checks the shadow because the pair call is the only one in this loop that touches it.
        // The main image already has the right frame from the single call above.
        EXPECT_EQ(Shown(shadowImage->sprite), c.want) << c.elapsed << "/" << c.duration;
    }
}

TEST_F(SpriteShow, StoryboardFormsShowTheStoryboardsFrameAndRefuseFramesBeyondTheList) {
    engine::Log::SetEcho(false);
    AnimationStoryboard board;
    board.items = {{0, 2, 1}, {2, 0, 2}};  // 0 1 2, then 2 1 0 twice: 9 frames
    const DurableProcess half = DurableProcess::Create(1, 0.5f, false);
    // The expected values come from GetFrame itself, so this pins that the shown and the returned
    // frame agree with the storyboard, not which frame the storyboard picks.
    EXPECT_EQ(Sprites::ShowAnimProcess(half, image, Frames(3), board, false), board.GetFrame(0.5f, false));
    EXPECT_EQ(Shown(image->sprite), board.GetFrame(0.5f, false));
    EXPECT_EQ(Sprites::ShowAnimProcess(half, pair, Pairs(3), board, true), board.GetFrame(0.5f, true));

    AnimationStoryboard far;
    // The frames are 7, 8, 9, so half way is 8, beyond a list of 3. The number is still returned,
    // so the return value does not tell whether something was shown.
    far.items = {{7, 9, 1}};
    LogLines log;
    // Puts the image back to the default size (1, 1). Entries of Frames(3) have y = 0, so a frame
    // drawn by mistake would be noticed.
    image->sprite = render::Sprite{};
    EXPECT_EQ(Sprites::ShowAnimProcess(half, image, Frames(3), far, false), 8);
    EXPECT_EQ(image->sprite.fallbackSize, glm::vec2(1, 1)) << "nothing shown";
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SpriteShow, AnimatedIconAppearsLoopsWithAPauseAndDisappearsOnce) {
    // 5 appear frames, 4 loop frames, a 0.1 s pause (3 frames), 3 disappear frames; frame f is
    // shown f + 0.5 thirtieths of a second after the change.
    const int shownWant[] = {0, 1, 2, 3, 4, 5, 5, 5, 5, 6, 7, 8, 5, 5, 5, 5, 6};
    for (int f = 0; f < static_cast<int>(std::size(shownWant)); ++f) {
        // The half frame keeps the sample away from frame edges, where float error could pick the
        // neighbour. It also shows that this function counts whole frames passed: 1.5 gives frame
        // 1, where LoopInd would round to 2.
        const float since = Now() - (static_cast<float>(f) + 0.5f) / 30;
        EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, since, 5, 4, 0.1f, 3), shownWant[f]) << "shown, frame " << f;
    }
    // The disappear frames follow the appear and loop frames in the one list, so they start at 5 +
    // 4 = 9. After three frames the answer stays -1, as hiding does not repeat.
    const int hiddenWant[] = {9, 10, 11, -1, -1};
    for (int f = 0; f < 5; ++f) {
        const float since = Now() - (static_cast<float>(f) + 0.5f) / 30;
        EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(false, since, 5, 4, 0.1f, 3), hiddenWant[f]) << "hidden, frame " << f;
    }
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, Now() + 1, 5, 4, 0.1f, 3), -1) << "before the change";
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, kNaN, 5, 4, 0.1f, 3), -1);
    // One second is 30 frames, well past the 5 appear frames. With no loop and no pause the round
    // has no length, so there is no frame to give instead of a division by zero.
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, Now() - 1, 5, 0, 0, 3), -1) << "no loop, no pause";
    // With no appear frames and a loop of one, each count wraps to index 0.
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, Now() - 1, 0, 1, 0, 0), 0);

    // The one-list form on an image: its object is active while a frame is shown.
    const auto frames = Frames(12);
    Sprites::ShowAnimatedIco(image, frames, true, Now() - 6.5f / 30, 5, 4, 0.1f, 3);
    EXPECT_TRUE(image->gameObject().activeSelf());
    EXPECT_EQ(Shown(image->sprite), 5);
    // 10.5 frames after hiding, the three disappear frames are over, so the index is -1 and the
    // object is switched off.
    Sprites::ShowAnimatedIco(image, frames, false, Now() - 10.5f / 30, 5, 4, 0.1f, 3);
    EXPECT_FALSE(image->gameObject().activeSelf());
    // Frame 5 is due but the list has 3 entries. The icon stays hidden instead of reading past the
    // end.
    Sprites::ShowAnimatedIco(image, Frames(3), true, Now() - 6.5f / 30, 5, 4, 0.1f, 3);  // list too short
    EXPECT_FALSE(image->gameObject().activeSelf());
}

TEST_F(SpriteShow, AnimatedIconOverThreeListsKeepsItsOwnChangeTime) {
    auto& parent = engine::SceneObject::Create("Icon");
    // The tags 10, 20 and 30 land in y and name the list that each recorded frame came from.
    const auto appear = Frames(2, 10), loop = Frames(2, 20), disappear = Frames(2, 30);
    bool prevShown = false;
    // Lies far in the past, so the first appear frame can only show up if the call replaces this
    // value when it sees the change.
    float changed = -100;
    std::vector<std::pair<float, int>> seen;  // (list tag, frame) per step, -1 when hidden
    auto step = [&](bool shown) {
        const bool before = prevShown;
        // prevShown and changed belong to the caller and are updated by the call when shown
        // differs from prevShown. The same two variables must therefore be passed again on the
        // next step, or each step would look like a new change.
        Sprites::ShowAnimatedIco(image, &parent, shown, prevShown, changed, 1.0f / 30, appear, loop, disappear);
        if (prevShown != before) changed -= 0.5f / 30;  // sample mid-frame, off the frame edges
        seen.emplace_back(parent.activeSelf() ? image->sprite.fallbackSize.y : -1.0f, Shown(image->sprite));
        Steps(2);  // one sprite frame at 30 per second
    };
    for (int i = 0; i < 6; ++i) step(true);
    EXPECT_TRUE(prevShown);
    for (int i = 0; i < 3; ++i) step(false);
    // The pause is one frame long, so loop frame 0 shows twice before frame 1. The last entry has
    // frame 1 because hiding switches the parent off and leaves the old sprite on the image.
    const std::vector<std::pair<float, int>> want = {
        {10, 0}, {10, 1}, {20, 0}, {20, 0}, {20, 1}, {20, 0},  // appear, pause on loop 0, loop
        {30, 0}, {30, 1}, {-1, 1},                              // disappear once, then hidden
    };
    EXPECT_EQ(seen, want);
    // An empty loop list shows nothing new and never reads past it.
    prevShown = false;
    // prevShown was reset, so this call counts as a new change. The 20 steps that follow are ten
    // sprite frames, past the two appear frames and into the empty loop.
    Sprites::ShowAnimatedIco(image, &parent, true, prevShown, changed, 0, appear, {}, disappear);
    Steps(20);
    Sprites::ShowAnimatedIco(image, &parent, true, prevShown, changed, 0, appear, {}, disappear);
    EXPECT_TRUE(parent.activeSelf());
}

TEST(SpriteProcesses, ProcessesLastTheAnimationAndJoinMakesTheSameOne) {
    engine::Log::SetEcho(false);
    struct Case {
        const char* name;
        DurableProcess p;
        float duration, speed;
    };
    AnimationStoryboard board;
    board.items = {{0, 29, 2}};  // 60 frames
    // Frames play at 30 per second, so 60 frames last 2 s. The count and storyboard forms divide
    // the duration by the speed, giving 1 s at speed 2. The list form keeps 45 / 30 = 1.5 s at
    // speed 2 and passes the speed on in the process. The storyboard has 30 frames played twice.
    const Case cases[] = {
        {"60 frames at speed 1", Sprites::CreateAnimProcess(60, 1), 2, 1},
        {"60 frames at speed 2", Sprites::CreateAnimProcess(60, 2), 1, 2},
        {"list", Sprites::CreateAnimProcess(Pairs(45)), 1.5f, 1},
        {"list at speed 2", Sprites::CreateAnimProcess(Pairs(45), 2), 1.5f, 2},
        {"storyboard", Sprites::CreateAnimProcess(board, 2), 1, 2},
        {"speed 0 is taken as 1", Sprites::CreateAnimProcess(60, 0), 2, 1},
        {"speed NaN is taken as 1", Sprites::CreateAnimProcess(60, kNaN), 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.p.duration, c.duration) << c.name;
        EXPECT_FLOAT_EQ(c.p.speed(), c.speed) << c.name;
        EXPECT_EQ(c.p.elapsed, 0) << c.name;
        EXPECT_FALSE(c.p.paused) << c.name;
        EXPECT_FALSE(c.p.ticksOffline) << c.name;
    }
    const DurableProcess joined = KestruneTools::ECSGame::DurableProcessUtils::Join({20, 40});
    const DurableProcess made = Sprites::CreateAnimProcess(60, 1);
    // Compared exactly, not within a rounding margin: joining 20 and 40 frames must come to the
    // very same float as 60 frames made at once.
    EXPECT_EQ(joined.duration, made.duration);
    EXPECT_EQ(joined.speed(), made.speed());
}

TEST(SpriteTypes, RegisterForTemplates) {
    reflect::Registry& reg = reflect::Registry::Default();
    RegisterSpriteTypes(reg);
    // The default registry is shared by the whole program, so more than one caller may register
    // there, and a second call must be harmless.
    RegisterSpriteTypes(reg);  // again: no change
    EXPECT_NE(reg.Find("KestruneTools.UI.SpriteAndShadow"), nullptr);
    EXPECT_NE(reg.Find("KestruneTools.UI.ImgAndShadow"), nullptr);
}

}  // namespace
