// Debug shapes as the lines they leave in the debug-line list: rectangle corners and side
// order, the three cross lines, circle section counts and geometry, and a quadtree's squares
// and item crosses.
#include "platform/render/DebugLines.h"
#include "toolkit/core/DebugDraw/DebugDrawUtils.h"
#include "toolkit/core/DebugDraw/QuadTreeDebugDraw.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <deque>
#include <vector>

namespace {

using KestruneTools::DebugDrawUtils;
using render::Color;
using render::DebugLines;

struct Seg {
    glm::vec3 a, b;
};

class DebugDrawTest : public ::testing::Test {
protected:
    void SetUp() override { DebugLines::Clear(); }
    void TearDown() override { DebugLines::Clear(); }

    static void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
        EXPECT_NEAR(got.z, want.z, 1e-5f);
    }
    static void ExpectLines(const std::vector<Seg>& want) {
        const auto& got = DebugLines::lines();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(got[i].start, want[i].a);
            ExpectNear(got[i].end, want[i].b);
        }
    }
};

TEST_F(DebugDrawTest, BoxSidesInThePlaneOfTheNormal) {
    struct Case {
        glm::vec3 pos;
        glm::vec2 size;
        glm::vec3 normal, up;
        std::vector<Seg> lines;  // +x side, -x side, +y side, -y side
    };
    const Case cases[] = {
        // Facing the camera: right is +x, up is +y.
        {{1, 2, 3}, {4, 2}, {0, 0, -1}, {0, 1, 0},
         {{{3, 3, 3}, {3, 1, 3}}, {{-1, 3, 3}, {-1, 1, 3}}, {{3, 3, 3}, {-1, 3, 3}}, {{3, 1, 3}, {-1, 1, 3}}}},
        // Lying on the floor, its y side along z.
        {{0, 0, 0}, {2, 4}, {0, 1, 0}, {0, 0, 1},
         {{{1, 0, 2}, {1, 0, -2}}, {{-1, 0, 2}, {-1, 0, -2}}, {{1, 0, 2}, {-1, 0, 2}}, {{1, 0, -2}, {-1, 0, -2}}}},
        // An up that leans out of the plane is projected on it.
        {{0, 0, 0}, {2, 2}, {0, 0, -1}, {0, 1, 1},
         {{{1, 1, 0}, {1, -1, 0}}, {{-1, 1, 0}, {-1, -1, 0}}, {{1, 1, 0}, {-1, 1, 0}}, {{1, -1, 0}, {-1, -1, 0}}}},
        // An up along the normal leaves no plane: every corner falls on the centre.
        {{5, 0, 0}, {2, 2}, {0, 0, 1}, {0, 0, 2},
         {{{5, 0, 0}, {5, 0, 0}}, {{5, 0, 0}, {5, 0, 0}}, {{5, 0, 0}, {5, 0, 0}}, {{5, 0, 0}, {5, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size.x << "x" << c.size.y);
        DebugLines::Clear();
        DebugDrawUtils::DrawBox(c.pos, c.size, c.normal, c.up, Color::Red());
        ExpectLines(c.lines);
        for (const auto& l : DebugLines::lines()) {
            EXPECT_EQ(l.color, Color::Red());
            EXPECT_EQ(l.duration, 0.0f);
        }
    }
}

TEST_F(DebugDrawTest, CrossAlongTheThreeAxes) {
    DebugDrawUtils::DrawCross({1, 2, 3}, 0.5f, Color::Green(), 2.0f);
    ExpectLines({{{1.5f, 2, 3}, {0.5f, 2, 3}}, {{1, 2.5f, 3}, {1, 1.5f, 3}}, {{1, 2, 3.5f}, {1, 2, 2.5f}}});
    for (const auto& l : DebugLines::lines()) EXPECT_EQ(l.duration, 2.0f);
    DebugLines::Clear();
    DebugDrawUtils::DrawCross({0, 0, 0}, 1.0f, Color::Green());
    EXPECT_EQ(DebugLines::lines().at(0).duration, 0.0f);
}

TEST_F(DebugDrawTest, CircleSectionCounts) {
    struct Case {
        float radius, sectionLength;
        int minSections;
        std::size_t lines;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 3, 7},    // 2 pi rounds up to 7
        {0.1f, 1.0f, 3, 3},    // the minimum
        {1.0f, 0.5f, 3, 13},   // 12.57 sections
        {2.0f, 1.0f, 20, 20},  // the minimum above the count
        {1.0f, 0.0f, 3, 3},    // no section length: the minimum
        {0.0f, 1.0f, 3, 3},    // a point: the minimum, of zero length
        {1.0f, 1.0f, -5, 7},
        {0.0f, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.radius << " section " << c.sectionLength << " min " << c.minSections);
        DebugLines::Clear();
        DebugDrawUtils::DrawCircle({0, 0, 0}, {0, 0, 1}, c.radius, Color::Blue(), c.sectionLength, c.minSections);
        EXPECT_EQ(DebugLines::lines().size(), c.lines);
    }
}

TEST_F(DebugDrawTest, CircleIsAClosedPolygonAroundThePointInThePlane) {
    struct Case {
        glm::vec3 pos, normal;
        float radius;
        glm::vec3 firstPoint;  // pos + the normalised perpendicular of the normal x radius
    };
    const Case cases[] = {
        {{1, 2, 3}, {0, 0, 1}, 2.0f, {-1, 2, 3}},  // perpendicular n x (0, 1, 0) = (-1, 0, 0)
        {{0, 0, 0}, {0, 3, 0}, 1.5f, {1.5f, 0, 0}},  // n x (0, 0, 1) = (3, 0, 0), normalised
        {{0, 0, 0}, {1, 1, 0}, 1.0f, {0.70710678f, -0.70710678f, 0}},  // (1, -1, 0) is the longer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius);
        DebugLines::Clear();
        DebugDrawUtils::DrawCircle(c.pos, c.normal, c.radius, Color::Blue(), 1.0f, 3, 1.5f);
        const auto& lines = DebugLines::lines();
        ASSERT_GE(lines.size(), 3u);
        ExpectNear(lines.front().start, c.firstPoint);
        ExpectNear(lines.back().end, c.firstPoint);
        const glm::vec3 n = glm::normalize(c.normal);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(glm::distance(lines[i].start, c.pos), c.radius, 1e-4f);
            EXPECT_NEAR(glm::dot(lines[i].start - c.pos, n), 0.0f, 1e-4f);
            EXPECT_EQ(lines[i].duration, 1.5f);
            if (i + 1 < lines.size()) ExpectNear(lines[i].end, lines[i + 1].start);
        }
    }
}

struct Item {
    glm::vec2 pos;
};

class PointTree : public KestruneTools::QuadTree<const Item*> {
public:
    using QuadTree::QuadTree;
    glm::vec2 GetPos(const Item* const& item) const override { return item->pos; }
    bool Contains(const Node& node, const Item* const& item) const override { return node.Contains(item->pos); }
};

TEST_F(DebugDrawTest, QuadTreeSquaresAndItemCrosses) {
    PointTree tree(1.0f);
    const auto xz = [](glm::vec2 p) { return glm::vec3(p.x, 0, p.y); };
    KestruneTools::DebugDraw(tree, true, true, xz, 0.1f, Color::Red(), Color::Green());
    EXPECT_TRUE(DebugLines::lines().empty());  // no root yet

    std::deque<Item> items{{{10, 0}}, {{-3, 4}}};
    for (const Item& i : items) tree.Add(&i);
    int nodes = 0;
    tree.IteratePartialOpening([](auto&) {}, [](const Item*) {}, [&](auto&) { ++nodes; return true; });

    KestruneTools::DebugDraw(tree, true, false, xz, 0.1f, Color::Red(), Color::Green());
    const auto& quads = DebugLines::lines();
    ASSERT_EQ(quads.size(), static_cast<std::size_t>(4 * nodes));
    const float h = 23.7f;  // the root around the first item at (10, 0)
    const Seg root[] = {{{-h, 0, -h}, {-h, 0, h}}, {{-h, 0, h}, {h, 0, h}}, {{h, 0, h}, {h, 0, -h}}, {{h, 0, -h}, {-h, 0, -h}}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(quads[static_cast<std::size_t>(i)].start, root[i].a);
        ExpectNear(quads[static_cast<std::size_t>(i)].end, root[i].b);
    }
    for (const auto& l : quads) EXPECT_EQ(l.color, Color::Red());
    DebugLines::Clear();

    KestruneTools::DebugDraw(tree, false, true, xz, 0.5f, Color::Red(), Color::Green());
    const auto& crosses = DebugLines::lines();
    ASSERT_EQ(crosses.size(), 6u);
    std::vector<glm::vec3> centres;
    for (std::size_t i = 0; i < crosses.size(); i += 3) {
        EXPECT_NEAR(glm::distance(crosses[i].start, crosses[i].end), 1.0f, 1e-5f);
        EXPECT_EQ(crosses[i].color, Color::Green());
        centres.push_back((crosses[i].start + crosses[i].end) * 0.5f);
    }
    // Crosses in the tree's order: the (10, 0) item sits in a high-x quadrant, visited first.
    ExpectNear(centres[0], {10, 0, 0});
    ExpectNear(centres[1], {-3, 0, 4});
}

}  // namespace
