/*
 * Tests a quadtree that grows its root to reach new items, splits into quadrants and recycles its
 * nodes through a pool. The tree stores raw pointers to items owned by the fixture, so identity is
 * the address and one item may be present several times. Radius queries are compared with a
 * brute-force scan, and the remaining tests cover growth, removal, clearing, partial traversal and
 * rejected positions.
 */
#include "toolkit/core/Utils/QuadTree.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

using namespace KestruneTools;

namespace {

struct Item {
    glm::vec2 pos;
};

// Supplies the two hooks the tree needs to place an item: its position and whether a node covers
// it. Items count as points, so containment is that of the position alone.
class PointTree : public QuadTree<const Item*> {
public:
    using QuadTree::QuadTree;
    glm::vec2 GetPos(const Item* const& item) const override { return item->pos; }
    bool Contains(const Node& node, const Item* const& item) const override { return node.Contains(item->pos); }
};

class QuadTreeTest : public testing::Test {
protected:
    // The returned pointer has to outlive later calls. A deque does not move its elements when it
    // grows at the end; a vector would.
    const Item* Make(float x, float y) { return &store_.emplace_back(Item{{x, y}}); }

    // Orders by address, so results can be compared without depending on traversal order.
    static std::vector<const Item*> Sorted(std::vector<const Item*> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    std::deque<Item> store_;
    PointTree tree_{1.0f};
};

}  // namespace

TEST_F(QuadTreeTest, FirstItemSizesTheRootAndFarItemsDoubleIt) {
    const Item* a = Make(10, 0);
    tree_.Add(a);
    ASSERT_NE(tree_.root(), nullptr);
    EXPECT_EQ(tree_.root()->center, glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(tree_.root()->halfWidth, 23.7f);

    // Kept to show below that growth hangs the existing root under a new one instead of rebuilding
    // it.
    auto* oldRoot = tree_.root();
    tree_.Add(Make(30, 30));  // one doubling towards the item
    EXPECT_FLOAT_EQ(tree_.root()->halfWidth, 47.4f);
    // The centre shifts by the old half width towards the item, so the new root spans -23.7 to
    // 71.1 on each axis.
    EXPECT_EQ(tree_.root()->center, glm::vec2(23.7f, 23.7f));
    EXPECT_EQ(tree_.root()->xy(), oldRoot);  // the old root fills the low quadrant

    // The low x edge moves from -23.7 to -118.5 and then to -308.1, where it first passes -300.
    tree_.Add(Make(-300, 5));  // several doublings
    EXPECT_FLOAT_EQ(tree_.root()->halfWidth, 189.6f);  // three more doublings
    EXPECT_TRUE(tree_.root()->Contains({-300, 5}));
    EXPECT_EQ(tree_.GetAllItems().size(), 3u);
    EXPECT_EQ(tree_.GetCloseItems({10, 0}, 0.5f), std::vector<const Item*>{a});
}

TEST_F(QuadTreeTest, QuadrantsAndMinimumNodes) {
    tree_.Add(Make(1, 1));
    auto& root = *tree_.root();
    struct Case {
        glm::vec2 pos;
        QuadPos quad;
    };
    // A capital letter marks the high side of an axis. A coordinate equal to the centre goes to
    // the low side, so (0, 0) is xy and (0, 1) is xY.
    const Case cases[] = {{{1, 1}, QuadPos::XY}, {{1, -1}, QuadPos::Xy}, {{-1, 1}, QuadPos::xY},
                          {{-1, -1}, QuadPos::xy}, {{0, 0}, QuadPos::xy}, {{0, 1}, QuadPos::xY}};
    for (const auto& c : cases) EXPECT_EQ(root.GetChildQuadPos(c.pos), c.quad) << c.pos.x << "," << c.pos.y;

    PointTree::Node node(tree_, 0);
    // In a tree built with 1.0, a half width of 1.5 already counts as minimum, so the node keeps
    // the item itself instead of creating children.
    node.Init({0, 0}, 1.5f);
    EXPECT_TRUE(node.isMinimum());
    node.Add({0.5f, 0.5f}, Make(0.5f, 0.5f));
    EXPECT_EQ(node.items.size(), 1u);
    EXPECT_FALSE(node.hasChildren());
    EXPECT_FALSE(node.Contains({1.5f, 0}));  // edges are outside
}

TEST_F(QuadTreeTest, CloseItemsMatchBruteForce) {
    engine::Random::Seed(7);
    std::vector<const Item*> all;
    for (int i = 0; i < 300; ++i) {
        all.push_back(Make(engine::Random::Range(-50.0f, 50.0f), engine::Random::Range(-50.0f, 50.0f)));
        tree_.Add(all.back());
    }
    all.push_back(Make(0, 0));  // duplicates and a point at the centre
    tree_.Add(all.back());
    tree_.Add(all.back());

    struct Query {
        glm::vec2 pos;
        float r;
    };
    // Radius 500 takes in every item, and the query at (400, 400) lies far from all of them.
    const Query queries[] = {{{0, 0}, 0}, {{0, 0}, 5}, {{10, -20}, 12.5f}, {{-49, 49}, 3}, {{0, 0}, 500}, {{400, 400}, 10}};
    for (const auto& q : queries) {
        SCOPED_TRACE(q.r);
        std::vector<const Item*> expected;
        // Expected items come from the tree's own list because the last item was added twice,
        // while the local vector holds it once.
        for (const Item* it : tree_.GetAllItems()) {
            const glm::vec2 d = it->pos - q.pos;
            // The comparison is strict, so radius 0 finds nothing, even with items exactly at the
            // query point.
            if (glm::dot(d, d) < q.r * q.r) expected.push_back(it);
        }
        EXPECT_EQ(Sorted(tree_.GetCloseItems(q.pos, q.r)), Sorted(expected));
    }
    EXPECT_TRUE(tree_.GetCloseItems({0, 0}, 0).empty());
    EXPECT_EQ(tree_.GetAllItems().size(), 302u);
}

TEST_F(QuadTreeTest, RemoveTakesOneOccurrenceAndIgnoresUnknownItems) {
    const Item* a = Make(3, 3);
    const Item* b = Make(3.2f, 3.1f);
    tree_.Add(a);
    tree_.Add(b);
    tree_.Add(a);
    // Shares its position with a but has another address, so nothing may be removed.
    tree_.Remove(Make(3, 3));  // never added
    EXPECT_EQ(tree_.GetAllItems().size(), 3u);
    tree_.Remove(a);
    EXPECT_EQ(Sorted(tree_.GetAllItems()), Sorted({a, b}));
    tree_.Remove(a);
    tree_.Remove(b);
    EXPECT_TRUE(tree_.GetAllItems().empty());
}

TEST_F(QuadTreeTest, ClearReturnsNodesToThePool) {
    EXPECT_EQ(tree_.pool().totalItemsCount, 100);
    for (int i = 0; i < 20; ++i) tree_.Add(Make(static_cast<float>(i), static_cast<float>(-i)));
    const int made = tree_.pool().totalItemsCount;
    tree_.Clear();
    EXPECT_EQ(tree_.root(), nullptr);
    EXPECT_TRUE(tree_.GetCloseItems({0, 0}, 100).empty());
    // Every node ever made has to be back in the pool; a smaller number would mean Clear lost
    // some.
    EXPECT_EQ(tree_.pool().inPool.size(), static_cast<std::size_t>(made));
    // The same positions need the same nodes again, so the pool should not have to make more.
    for (int i = 0; i < 20; ++i) tree_.Add(Make(static_cast<float>(i), static_cast<float>(-i)));
    EXPECT_EQ(tree_.pool().totalItemsCount, made);  // reused, none new
}

TEST_F(QuadTreeTest, PartialOpeningStopsAtClosedNodes) {
    for (float x : {-8.0f, -7.5f, 6.0f, 7.0f}) tree_.Add(Make(x, 1));
    int closed = 0;
    std::vector<const Item*> found;
    // The last callback decides which nodes open. Small nodes centred at negative x stay closed:
    // they go to the first callback, and the items inside are not visited.
    tree_.IteratePartialOpening([&](PointTree::Node&) { ++closed; }, [&](const Item* const& it) { found.push_back(it); },
                                [](PointTree::Node& n) { return n.center.x >= 0 || n.halfWidth > 10; });
    EXPECT_GT(closed, 0);
    ASSERT_EQ(found.size(), 2u);
    for (const Item* it : found) EXPECT_GT(it->pos.x, 0);
}

// No number of doublings could enclose an infinite coordinate, and NaN fails every bounds
// comparison, so such items have to be turned away before the root grows.
TEST_F(QuadTreeTest, NonFinitePositionsAreRejected) {
    engine::LogCapture capture;
    // Silences the expected errors, which the capture still counts; the echo is switched back on
    // for later tests.
    engine::Log::SetEcho(false);
    const float inf = std::numeric_limits<float>::infinity();
    for (const Item* bad : {Make(std::nanf(""), 0), Make(inf, 1), Make(0, -inf)}) tree_.Add(bad);
    engine::Log::SetEcho(true);
    EXPECT_TRUE(tree_.GetAllItems().empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
}
