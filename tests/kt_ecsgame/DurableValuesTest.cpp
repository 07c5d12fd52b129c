// Durable-process values, ids, storyboards and the data version.
#include "toolkit/ECSGame/AnimationStoryboard.h"
#include "toolkit/ECSGame/DataVersion.h"
#include "toolkit/ECSGame/DurableProcessUtils.h"
#include "toolkit/ECSGame/IdsController.h"
#include "toolkit/ECSGame/TutorialButton.h"
#include "toolkit/ECSGame/TutorialSettings.h"

#include "EcsGameFixture.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/core/Build/BuildInfo.h"
#include "toolkit/core/Settings/SettingsScriptableUtils.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

namespace {
using namespace KestruneTools::ECSGame;
using ::testing::ElementsAre;

TEST(DurableProcessValues, ZeroFilledRunsAtSpeedOneAndIsFinished) {
    // A component read as all zeros has to be usable: a stored speed of zero reads as 1, and 0
    // elapsed of 0 duration counts as finished.
    DurableProcess p{};
    EXPECT_EQ(p.speed(), 1);
    EXPECT_FALSE(p.paused);
    EXPECT_TRUE(p.finished());
    // The arguments are duration, then elapsed: 4 of 10 is 0.4, with 6 remaining.
    p = DurableProcess::Create(10, 4, true);
    EXPECT_FLOAT_EQ(p.progress(), 0.4f);
    EXPECT_FLOAT_EQ(p.remaining(), 6);
    // Progress is held between 0 and 1, so 2 ends at the full 10 and -1 below gives 0.
    // WithProgress returns a changed copy and leaves p at its end.
    p.SetProgress(2);
    EXPECT_EQ(p.elapsed, 10);
    EXPECT_FLOAT_EQ(DurableProcessUtils::WithProgress(p, -1).elapsed, 0);
    EXPECT_FLOAT_EQ(DurableProcessUtils::SpeedUp(p, 3).speed(), 3);
    EXPECT_FLOAT_EQ(DurableProcessUtils::Add(p, p).duration, 20);
    // Four loops of a 10 s process last 2.5 s each. At 7 s two loops (5 s) are over, and the third
    // is 2 s in.
    const DurableProcess loops = DurableProcessUtils::SplitLoops(DurableProcess::Create(10, 7, false), 4);
    EXPECT_FLOAT_EQ(loops.duration, 2.5f);
    EXPECT_FLOAT_EQ(loops.elapsed, 2.0f);
}

TEST(DurableProcessValues, SplitOfJoinedRuns) {
    const std::vector<int> runs{10, 20, 30};
    // The runs add up to 60 and the joined process lasts 2 s, so each unit takes 1/30 s.
    const DurableProcess joined = DurableProcessUtils::Join(runs);
    EXPECT_FLOAT_EQ(joined.duration, 2.0f);
    struct Case {
        float progress;
        float elapsedShare;  // of the run's duration
    };
    // Run 1 covers units 10 to 30 of 60. Progress 1/3 is unit 20, halfway through it; 0.5 is unit
    // 30, its end; 0.1 is unit 6, before its start, so elapsed stays 0.
    for (const Case c : {Case{1.0f / 3, 0.5f}, Case{0.5f, 1.0f}, Case{0.1f, 0.0f}}) {
        const DurableProcess run = DurableProcessUtils::Split(DurableProcessUtils::WithProgress(joined, c.progress), 1, runs);
        EXPECT_NEAR(run.duration, 2.0f / 3, 1e-6);
        EXPECT_NEAR(run.elapsed, run.duration * c.elapsedShare, 1e-5) << c.progress;
    }
    engine::Log::SetEcho(false);
    // Index 3 is one past the last run and gives a zero-length process instead of a throw.
    EXPECT_EQ(DurableProcessUtils::Split(joined, 3, runs).duration, 0);
}

TEST(Storyboard, ExpandsItemsOnce) {
    AnimationStoryboard board;
    // An item is first frame, last frame and repeats. 0 to 3 played twice makes 8 frames. 5 to 4
    // runs backwards, and its 0 repeats still play once, adding 2.
    board.items = {{0, 3, 2}, {5, 4, 0}};
    EXPECT_FALSE(board.inited());
    EXPECT_EQ(board.framesCount(), 10);
    EXPECT_EQ(board.items[0].frames() + board.items[1].frames(), 10);
    std::vector<int> frames;
    for (int i = 0; i < 10; ++i) frames.push_back(board.GetFrame(i, false));
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3, 0, 1, 2, 3, 5, 4));
    // An int argument is an index into the expanded list, while a float is progress from 0 to 1.
    // The f suffix therefore picks the overload. Passing true plays the list from its end.
    EXPECT_EQ(board.GetFrame(0.0f, false), 0);
    EXPECT_EQ(board.GetFrame(1.0f, false), 4);
    EXPECT_EQ(board.GetFrame(0.0f, true), 4);
    EXPECT_EQ(board.GetFrame(1.0f, true), 0);
    board.items.clear();  // built once, never rebuilt
    EXPECT_EQ(board.framesCount(), 10);
    // Out-of-range lookups (a zero-length process gives NaN progress) stay inside the list.
    EXPECT_EQ(board.GetFrame(std::nanf(""), false), 0);
    EXPECT_EQ(board.GetFrame(3.0f, false), 4);
    EXPECT_EQ(board.GetFrame(-5, false), 0);
    AnimationStoryboard empty;
    EXPECT_EQ(empty.GetFrame(0.5f, false), 0);
}

class IdsTest : public ecsgametest::EcsGameTest {};

TEST_F(IdsTest, IdsStartAtOneAndAreFound) {
    EXPECT_TRUE(IdsController::e().IsNull());
    EXPECT_EQ(IdsController::CreateId().id, 1);
    // Ids are used up even when no entity takes them, so the entity made next gets 3.
    EXPECT_EQ(IdsController::CreateId().id, 2);
    const ecs::Entity a = ECSUtils::CreateEntity(IdsController::CreateId());
    EXPECT_EQ(IdsUtils::GetId(a), 3);
    EXPECT_EQ(IdsController::GetEntity(3), a);
    EXPECT_TRUE(IdsController::GetEntity(-1).IsNull());
    EXPECT_TRUE(IdsController::GetEntity(99).IsNull());
    EXPECT_EQ(IdsUtils::GetId(ECSUtils::CreateEntity()), -1);
    EXPECT_EQ(IdsUtils::GetId(ecs::Entity::Null()), -1);
    IdsController::RemoveEntity(3);
    EXPECT_FALSE(ECSUtils::Exists(a));
    IdsController::RemoveEntity(3);  // nothing left to remove

    // At the largest id the next one throws. Wrapping round would give negative ids, and -1
    // already means "no id".
    ECSUtils::ModifyComponent<Ids>(IdsController::e(), [](Ids& ids) { ids.maxUsedId = INT64_MAX; });
    EXPECT_THROW(IdsController::CreateId(), std::overflow_error);
}

TEST(DataVersionAsset, MissingOrBrokenAssetGivesVersionOne) {
    engine::Log::SetEcho(false);
    const auto shipped = KestruneTools::SettingsScriptableUtils::contentRoot();
    const auto dir = std::filesystem::temp_directory_path() / "kt_ecsgame_dataversion";
    std::filesystem::create_directories(dir / "settings");
    KestruneTools::SettingsScriptableUtils::SetContentRoot(dir);
    EXPECT_EQ(DataVersion::LoadFromResources()->_versionInd, 1);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is loaded. This text breaks off before the value, and the next one holds a value
    // of the wrong type.
    std::ofstream(dir / "settings" / "DataVersion.json") << "{\"_versionInd\": ";
    EXPECT_EQ(DataVersion::LoadFromResources()->_versionInd, 1);
    std::ofstream(dir / "settings" / "DataVersion.json") << "{\"_versionInd\": \"thirteen\"}";
    EXPECT_EQ(DataVersion::LoadFromResources()->_versionInd, 1);
    // The shipped root must be back before versionInd is read below, and before the temporary
    // folder is deleted.
    KestruneTools::SettingsScriptableUtils::SetContentRoot(shipped);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(DataVersion::versionInd(), 13);  // the shipped asset
}

TEST(TutorialData, DefaultsWithoutContent) {
    EXPECT_TRUE(Tutorial::TutorialSettings::instance().enabledByDefaultInDevelop);
    const Tutorial::TutorialButton button;
    EXPECT_FALSE(button.showTouch);
    EXPECT_EQ(button.touchShift, glm::vec3(0.0f));
}

TEST(DataVersionAsset, BuildStringShowsTheShippedDataVersion) {
    using KestruneTools::BuildInfo;
    BuildInfo::SetDataVersionSource(&DataVersion::versionInd);
    BuildInfo info;
    info.buildVersion = "57";
    // The text is built while the source is still set. Once the source is cleared, the data
    // version falls back to "1".
    const std::string text = info.ToString();
    BuildInfo::SetDataVersionSource({});
    EXPECT_EQ(BuildInfo::dataVersion(), "1");
    EXPECT_NE(text.find("(57)-13-"), std::string::npos) << text;
}

}  // namespace
