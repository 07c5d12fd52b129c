// The level linter on the shipped levels and on broken copies of the first one.
#include "SewingTestScene.h"

#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/Play/SewingToy.h"
#include "platform/engine/Scene/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

using sewingtest::Json;

// Runs the level linter over whole levels and over damaged copies, and compares its list of
// problems with what is expected. Shipped levels are checked by name, while a damaged one is
// edited as JSON and checked as a template without being written to disk. SizeOf builds a level to
// measure it, so difficulty can be compared between levels. Content root and resource cache are
// shared by all tests, so a test that redirects them relies on TearDown to put them back.
class LevelLint : public sewingtest::SewingScene {
protected:
    // The root and the cache are reset before the folder goes, so nothing loaded later comes from
    // the temporary content. Without the cache reset, a following test could be handed the
    // short-thread stitch.
    void TearDown() override {
        engine::Resources::SetContentRoot({});
        engine::Resources::ClearCache();
        if (!tempRoot.empty()) fs::remove_all(tempRoot);
        SewingScene::TearDown();
    }
    // Returned by value, so a caller can damage its copy and the loaded document stays intact.
    static Json Level1() { return *engine::Resources::LoadJson("templates/levels/Level1"); }
    // Relies on the level component being second on the root of Level1. It returns a reference, so
    // edits land in the caller's JSON.
    static Json& LevelFields(Json& level) { return level["components"][1]["fields"]; }
    // No problems give an empty string, so comparing with "" means the level passes, and a failure
    // prints every problem.
    static std::string Joined(const std::vector<std::string>& problems) {
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        return all;
    }
    struct LevelSize {
        int parts = 0, holes = 0;
        float thread = 0.0f;  // the stitch's thread length
    };
    // Holes are counted from the hint order, not from the hole components in the scene. A level
    // that fails to build is reported and returns zeros; EXPECT is used because ASSERT works only
    // in functions returning void. Everything built here is destroyed again, so one level isn't
    // still in the scene when the next is measured.
    static LevelSize SizeOf(const std::string& name) {
        LevelSize size;
        engine::SceneObject* root = engine::Instantiate(engine::Resources::LoadTemplate(name));
        EXPECT_NE(root, nullptr) << name;
        if (!root) return size;
        const auto* level = root->GetComponentInChildren<Sewing::SewingLevel>();
        size.parts = root->GetComponentInChildren<Sewing::SewingToy>()->PartsCount();
        size.holes = static_cast<int>(level->hintOrder.size());
        // The thread length belongs to the stitch template, so the stitch is instantiated
        // separately to read it. Without a template the length stays 0.
        if (engine::SceneObject* stitch = level->stitchTemplate ? engine::Instantiate(*level->stitchTemplate) : nullptr) {
            size.thread = stitch->GetComponent<Sewing::SewingThreadSpine>()->maxLength;
            engine::DestroyImmediate(stitch);
        }
        engine::DestroyImmediate(root);
        return size;
    }
    fs::path tempRoot;
};

TEST_F(LevelLint, ShippedLevelsPassAndGrowHarder) {
    // The regular levels, then the easier set: each passes, and within a set no level has fewer
    // parts or hint holes than the one before it.
    struct Set {
        std::vector<std::string> levels;
        // Guards against a short or empty list, which would let the loop below pass without
        // checking much.
        std::size_t atLeast;
        int minParts, maxParts, minHoles, maxHoles;
    } sets[] = {
        {Sewing::LevelLinter::RegularLevels(), 12, 2, 6, 4, 20},
        {Sewing::LevelLinter::EasierLevels(), 4, 2, 3, 2, 6},
    };
    for (const Set& set : sets) {
        ASSERT_GE(set.levels.size(), set.atLeast);
        // Restarted for each set, so the first easier level is compared with 0 and not with the
        // last and largest regular level.
        int lastHoles = 0, lastParts = 0;
        for (const auto& name : set.levels) {
            EXPECT_EQ(Joined(Sewing::LevelLinter::Check(name)), "") << name;
            const LevelSize size = SizeOf(name);
            EXPECT_TRUE(size.parts >= set.minParts && size.parts <= set.maxParts) << name << " " << size.parts;
            EXPECT_TRUE(size.holes >= set.minHoles && size.holes <= set.maxHoles) << name << " " << size.holes;
            // Equal sizes are allowed: hole counts of 4, 4, 6 pass, and 6, 4 fails.
            EXPECT_GE(size.holes, lastHoles) << name;
            EXPECT_GE(size.parts, lastParts) << name;
            lastHoles = size.holes;
            lastParts = size.parts;
        }
    }
}

TEST_F(LevelLint, EachEasierLevelHasFewerHolesAndNoLongerThreadThanTheRegularLevelInItsPlace) {
    const auto easier = Sewing::LevelLinter::EasierLevels();
    const auto regular = Sewing::LevelLinter::RegularLevels();
    ASSERT_GE(easier.size(), 4u);
    // Levels are paired by index, so the regular list must be at least as long as the easier one
    // for regular[i] to exist.
    ASSERT_GE(regular.size(), easier.size());
    for (std::size_t i = 0; i < easier.size(); ++i) {
        const LevelSize easy = SizeOf(easier[i]), usual = SizeOf(regular[i]);
        // Holes must be strictly fewer, while the thread may be equally long.
        EXPECT_LT(easy.holes, usual.holes) << easier[i];
        EXPECT_LE(easy.thread, usual.thread) << easier[i];
    }
}

TEST_F(LevelLint, BrokenLevelsAreRejected) {
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* expected;
    } cases[] = {
        {"torn onto its seam",
         [](Json& l) {
             // Gives the tail's torn pose the transform it has in the finished toy, so its holes
             // start out where they should end up.
             l["children"][1]["children"][0]["transform"] = l["children"][0]["children"][0]["transform"];
         },
         "already within 0.3 of its destination"},
        {"start not first registered",
         [](Json& l) { std::swap(LevelFields(l)["hintOrder"][0], LevelFields(l)["hintOrder"][1]); },
         "is not the hint order's first"},
        {"pair not stitched together",
         [](Json& l) { std::swap(LevelFields(l)["hintOrder"][1], LevelFields(l)["hintOrder"][2]); },
         "not stitched straight to its destination"},
        {"destination on its own part",
         [](Json& l) { l["children"][0]["children"][0]["children"][0]["components"][0]["fields"]["destinationHole"] = {{"ref", "Toy/Tail/H2"}}; },
         "lie on the same part"},
        {"holes closer than the capture radius",
         [](Json& l) {
             // Puts the body's second hole exactly 0.6 below its first. That is inside the 1.00
             // capture radius, so a needle aimed at the first could catch the second.
             Json& body = l["children"][0]["children"][1]["children"];
             body[1]["transform"]["position"] = body[0]["transform"]["position"];
             body[1]["transform"]["position"][1] = body[0]["transform"]["position"][1].get<double>() - 0.6;
         },
         "within the capture radius (1.00) of the hop's target Toy/Body/H1"},
        {"hole twice", [](Json& l) { LevelFields(l)["hintOrder"].push_back({{"ref", "Toy/Tail/H1"}}); }, "appears twice"},
        {"empty hint", [](Json& l) { LevelFields(l)["hintOrder"] = Json::array(); }, "the hint order is empty"},
        {"torn poses missing", [](Json& l) { l["children"][0]["components"][0]["fields"]["toyTornParts"].erase(1); },
         "2 parts but 1 torn poses"},
        {"torn part beyond the view's edge",
         [](Json& l) { l["children"][1]["children"][0]["transform"]["position"][0] = -6.0; },
         "torn part Tail reaches"},
        {"seam leaves a gap when assembled",
         [](Json& l) {
             // Moves the tail in the assembled toy, not in its torn pose, so the parts no longer
             // meet even when sewn up.
             auto& x = l["children"][0]["children"][0]["transform"]["position"][0];
             x = x.get<double>() - 0.6;
         },
         "assembled, hole Toy/Tail/H1 does not lie on the cloth of Body: the seam to Toy/Body/H1 leaves a gap"},
        {"unknown component", [](Json& l) { l["components"].push_back({{"type", "Sewing.NoSuchThing"}}); }, "while building"},
        {"no toy", [](Json& l) { l["children"][0]["components"] = Json::array(); }, "no Sewing.SewingToy"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one breakage from leaking into the next.
        Json level = Level1();
        c.breakIt(level);
        const std::string problems = Joined(Sewing::LevelLinter::Check(engine::Template(level)));
        // Only the expected text has to appear. One breakage may upset several rules, so further
        // problems don't fail the case.
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.what << ":\n" << problems;
    }
    // The explicit string selects the check by name. A level that can't be found is reported as a
    // problem like any other.
    EXPECT_NE(Joined(Sewing::LevelLinter::Check(std::string("templates/levels/NoSuchLevel"))).find("not found"),
              std::string::npos);
}

TEST_F(LevelLint, AThreadShorterThanAHopIsRejected) {
    // A content folder whose stitch has a short thread.
    tempRoot = fs::temp_directory_path() / ("sew_lint_" + std::to_string(::getpid()));
    fs::create_directories(tempRoot / "templates/levels");
    Json stitch = *engine::Resources::LoadJson("templates/levels/Stitch");
    // Any hop longer than 0.5 now exceeds the thread, while the level itself stays as shipped.
    stitch["components"][1]["fields"]["maxLength"] = 0.5;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the linter reads it.
    std::ofstream(tempRoot / "templates/levels/Stitch.json") << stitch.dump();
    // Must be loaded before the root changes, because the temporary folder holds nothing but the
    // stitch.
    const Json level = Level1();
    engine::Resources::SetContentRoot(tempRoot);
    // Makes the linter read the stitch from the new root instead of reusing one loaded earlier.
    engine::Resources::ClearCache();
    const std::string problems = Joined(Sewing::LevelLinter::Check(engine::Template(level)));
    EXPECT_NE(problems.find("is longer than the thread (0.50)"), std::string::npos) << problems;
}

}  // namespace
