// Keeping item views in step with data, by position and by id.
#include "tests/engine/EngineFixture.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/core/Scene/TemplateListUtils.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

namespace Utils = KestruneTools::Utils;
using engine::Ref;
using engine::SceneObject;

namespace {

class ItemView : public engine::Component {
public:
    // -1 marks a view that no update has reached, as the test data holds no negative numbers.
    int shown = -1;
    BOOST_DESCRIBE_CLASS(ItemView, (), (shown), (), ())
};

// Gives each test a list with one item in it. The item is both the template to clone and a child
// of the list.
class TemplateListTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool registered = false;
        // The default registry is shared by the tests in the process while SetUp runs for each of
        // them, so the static flag limits registration to the first run.
        if (!registered) engine::RegisterComponent<ItemView>(reflect::Registry::Default(), "KtCoreTests.ItemView");
        registered = true;
        list = &SceneObject::Create("List").transform();
        item = &SceneObject::Create("Item", list).AddComponent<ItemView>();
    }
    // Turns the views into a row of flags, so that one comparison covers which are shown and which
    // are hidden, in order.
    std::vector<bool> Active(const std::vector<Ref<ItemView>>& views) {
        std::vector<bool> out;
        for (auto& v : views) out.push_back(v->gameObject().activeSelf());
        return out;
    }
    engine::Transform* list = nullptr;
    ItemView* item = nullptr;
};

TEST_F(TemplateListTest, ListGrowsByClonesShowsCountAndHidesTheRest) {
    std::vector<Ref<ItemView>> views;
    // Starting from no views, three values need the template plus two clones, which is why the
    // list ends with three children and not four.
    Utils::UpdateTemplatesList<int, ItemView>(views, std::vector<int>{7, 8, 9}, *item,
                                              [](const int& m, ItemView& v) { v.shown = m; });
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].get(), item);  // the template standing in the list is view 0
    EXPECT_EQ(list->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(views[static_cast<std::size_t>(i)]->shown, 7 + i);
    EXPECT_EQ(views[1]->transform().parent(), list);

    // Shorter data: the surplus is hidden, kept and reused later.
    Utils::UpdateTemplatesList<int, ItemView>(views, std::vector<int>{1}, *item,
                                              [](const int& m, ItemView& v) { v.shown = m; });
    EXPECT_EQ(views.size(), 3u);
    EXPECT_EQ(Active(views), (std::vector<bool>{true, false, false}));
    // View 0 is the same object as before, updated from 7 to 1.
    EXPECT_EQ(views[0]->shown, 1);

    int calls = 0;
    // This form takes a count in place of data and no update function. The last callback runs once
    // for the whole call and not per view: with a count of 0 it still runs once.
    Utils::UpdateTemplatesList<ItemView>(views, 0, *item, nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Active(views), (std::vector<bool>{false, false, false}));
    // Brings back two hidden views from the front. The child count below stays at 3, so nothing
    // was cloned for it.
    Utils::UpdateTemplatesList<ItemView>(views, 2, *item);
    EXPECT_EQ(Active(views), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(list->childCount(), 3);
}

TEST_F(TemplateListTest, FindExistingItemsTakesTheContainersItemsFirst) {
    // Inactive on purpose: an item that stands hidden in the list is still taken over.
    SceneObject::Create("Other", list).AddComponent<ItemView>().gameObject().SetActive(false);
    std::vector<Ref<ItemView>> views;
    // With the final true, items already under the list are used before cloning. Item and Other
    // give two of the three views, one clone makes the third, and the list ends with three
    // children.
    Utils::UpdateTemplatesList<ItemView>(views, 3, *item, nullptr, {}, true);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].get(), item);
    EXPECT_EQ(views[1]->name(), "Other");
    EXPECT_EQ(list->childCount(), 3);
}

TEST_F(TemplateListTest, DictionaryCreatesUpdatesAndDestroysByIds) {
    std::map<std::int64_t, Ref<ItemView>> views;
    // Logs the callbacks in the order they run, since that order is what this test is about.
    std::vector<std::string> calls;
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // component instead of a reference to the template.
    std::function<ItemView&(const int&)> getTemplate = [&](const int&) -> ItemView& { return *item; };
    // Clears the log first, so each expectation below covers one update alone.
    auto update = [&](std::map<std::int64_t, int> data) {
        calls.clear();
        Utils::UpdateTemplatesDictionary<int, ItemView>(
            views, data,
            [&](const int& m) {
                calls.push_back("create " + std::to_string(m));
                return engine::Instantiate(*item, list);
            },
            [&](const Ref<ItemView>& v) {
                // The view may have been destroyed elsewhere, so the Ref is tested before shown is
                // read.
                calls.push_back(v ? "destroy " + std::to_string(v->shown) : "destroy gone");
                if (v) engine::Destroy(&v->gameObject());
            },
            [&](const int& m, ItemView& v) {
                calls.push_back("update " + std::to_string(m));
                v.shown = m;
            });
    };
    update({{1, 10}, {2, 20}});
    // Ids are handled in ascending order, and a new view is updated directly after it is created.
    EXPECT_EQ(calls, (std::vector<std::string>{"create 10", "update 10", "create 20", "update 20"}));
    // Id 1 has left the data, so its view goes first. Id 2 is kept and just updated, and id 3 is
    // created.
    update({{2, 21}, {3, 30}});
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy 10", "update 21", "create 30", "update 30"}));
    EXPECT_EQ(views.size(), 2u);
    // Lets the destruction of the first view finish before the next one is removed by hand.
    Steps(1);
    // Removes the object at once but leaves key 3 in the map with a dead Ref, the state the next
    // update has to repair.
    engine::DestroyImmediate(&views[3]->gameObject());  // gone by other code
    update({{2, 22}, {3, 31}});
    // For id 3 the dead Ref is handed to the destroy callback, and then a new view is created
    // under the same id.
    EXPECT_EQ(calls, (std::vector<std::string>{"update 22", "destroy gone", "create 31", "update 31"}));

    // The template form clones under the parent and destroys at the frame's end.
    std::map<std::int64_t, Ref<ItemView>> byTemplate;
    Utils::UpdateTemplatesDictionary<int, ItemView>(byTemplate, {{5, 50}}, getTemplate, list,
                                                    [](const int& m, ItemView& v) { v.shown = m; });
    ASSERT_TRUE(byTemplate[5]);
    EXPECT_EQ(byTemplate[5]->shown, 50);
    // A second Ref outside the map, because the entry itself is erased by the next call.
    Ref<ItemView> made = byTemplate[5];
    // Empty data removes all the views, so no update function is needed and an empty one is
    // accepted.
    Utils::UpdateTemplatesDictionary<int, ItemView>(byTemplate, {}, getTemplate, list, {});
    EXPECT_TRUE(byTemplate.empty());
    // The entry is gone but the object lives on until the frame ends, so code holding a view may
    // still reach it within this frame.
    EXPECT_TRUE(made);
    Steps(1);
    EXPECT_FALSE(made);
}

}  // namespace
