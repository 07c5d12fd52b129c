/*
 * Checks what Event does when a handler's owner dies, when a handler throws and when handlers are
 * added or removed during a dispatch.
 */
#include "EngineFixture.h"

#include "platform/engine/Scene/Event.h"

using namespace engine;
using namespace enginetest;

namespace {

TEST_F(EngineTest, EventHandlersBoundToDeadObjectsAreSkippedAndDropped) {
    Event<int> ev;
    std::vector<int> got;
    auto& owner = SceneObject::Create("owner");
    ev.Add(Ref<SceneObject>(owner), [&](int v) { got.push_back(v); });
    ev.Add([&](int v) { got.push_back(v * 10); });
    ev.Invoke(1);
    Destroy(&owner);
    ev.Invoke(2);  // still alive until the end of the frame
    eng->Step();
    ev.Invoke(3);
    // The unbound handler records ten times the value, which shows who ran: both for 1 and 2, but
    // only the unbound one for 3.
    EXPECT_EQ(got, (std::vector<int>{1, 10, 2, 20, 30}));
    EXPECT_EQ(ev.count(), 1);
}

TEST_F(EngineTest, EventThrowingHandlerIsLoggedAndTheOthersRun) {
    LogCapture capture;
    Event<> ev;
    int ran = 0;
    ev.Add([] { throw std::runtime_error("handler broke"); });
    ev.Add([&] { ++ran; });
    ev.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "handler broke"));
}

TEST_F(EngineTest, EventAddAndRemoveDuringDispatch) {
    Event<> ev;
    std::vector<std::string> got;
    EventHandle second;
    ev.Add([&] {
        got.push_back("first");
        ev.Remove(second);                           // removed before its turn: not called
        ev.Add([&] { got.push_back("added"); });  // not called by this dispatch
    });
    second = ev.Add([&] { got.push_back("second"); });
    EventHandle self;
    // The handle exists only after Add returns, so the lambda captures self by reference and reads
    // it when called.
    self = ev.Add([&] {
        got.push_back("once");
        ev.Remove(self);
    });
    ev.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "once"}));
    got.clear();
    ev.Invoke();
    // The first handler adds another one in this pass too, but only the one added by the earlier
    // Invoke runs, so "added" appears once.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
