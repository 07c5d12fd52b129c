// The background stars: as many as asked, below their parent, inside the box from offset to
// offset + randomSize on the plane z 0, each scaled alike on all axes within the size range;
// none (and no error) for a count of 0.
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "game/Sewing/StarChain/StarsGenerator.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Template.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Json;

// Builds a sky from an in-memory template, a generator on the root wired by reference to a child
// named Stars, and judges the generator by the children it leaves there. The component is named by
// a string in the template, so the test registers the types and creates an engine before the first
// call. One test runs it with 25 stars and then with 0 in the same engine.
engine::SceneObject* Sky(int count) {
    const Json sky = {
        {"name", "Sky"},
        {"components",
         {{{"type", "Sewing.StarsGenerator"},
           {"fields",
            {{"starTemplate", {{"resource", "templates/levels/StarChainSkyStar"}}},
             {"parent", {{"ref", "Stars"}}},
             {"starCount", count},
             {"randomSize", {4.0, 2.0}},
             {"offset", {-1.0, 3.0}},
             {"minSize", 0.5},
             {"maxSize", 1.5}}}}}},
        {"children", {{{"name", "Stars"}, {"transform", {{"position", {0.0, 0.0, 6.0}}}}}}}};
    return engine::Instantiate(engine::Template(sky));
}

TEST(StarsGenerator, ScattersItsStarsInsideTheBoxWithOneScaleEach) {
    engine::Log::SetEcho(false);
    Sewing::RegisterStarChainTypes(reflect::Registry::Default());
    auto eng = std::make_unique<engine::Engine>();
    engine::SceneObject* sky = Sky(25);
    ASSERT_NE(sky, nullptr);
    const engine::Transform* stars = sky->transform().Find("Stars");
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->children().size(), 25u);
    for (const engine::Transform* star : stars->children()) {
        // The parent sits at z 6, so a z of 0 here shows that stars are placed in world space and
        // not relative to their parent.
        const glm::vec3 p = star->position();
        EXPECT_GE(p.x, -1.0f);
        // The box runs from -1 to -1 + 4 = 3 in x, and from 3 to 3 + 2 = 5 in y.
        EXPECT_LE(p.x, 3.0f);
        EXPECT_GE(p.y, 3.0f);
        EXPECT_LE(p.y, 5.0f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        const glm::vec3 s = star->localScale();
        EXPECT_GE(s.x, 0.5f);
        EXPECT_LE(s.x, 1.5f);
        EXPECT_FLOAT_EQ(s.y, s.x);
        EXPECT_FLOAT_EQ(s.z, s.x);
    }

    // Capture starts after the first sky, so the entries checked below come from the empty one
    // alone.
    engine::LogCapture capture;
    engine::SceneObject* empty = Sky(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->transform().Find("Stars")->children().empty());
    EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
