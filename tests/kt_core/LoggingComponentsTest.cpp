// The two components that log their enabling and disabling.
#include "CoreTestSupport.h"

#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/core/Scene/CallOnEnable.h"
#include "toolkit/core/Scene/LogOnEnable.h"

namespace coretest {
namespace {

// Takes a component type through enabling and disabling and returns the messages it logged, in
// order. The capture must exist before the component is added, because adding it to an active
// object already enables it.
template <class T>
std::vector<std::string> InfoTexts(const char* what) {
    SCOPED_TRACE(what);
    engine::LogCapture log;
    auto& o = engine::SceneObject::Create("logger");
    o.AddComponent<T>();
    o.SetActive(false);
    o.SetActive(true);
    // Destroying the active object disables the component once more, which gives the fourth and
    // last message.
    engine::DestroyImmediate(&o);
    std::vector<std::string> out;
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.level, engine::LogLevel::Info);
        out.push_back(e.message);
    }
    return out;
}

using LoggingComponentsTest = EngineTest;

TEST_F(LoggingComponentsTest, LogOnEachEnableAndDisable) {
    EXPECT_EQ(InfoTexts<KestruneTools::CallOnEnable>("CallOnEnable"),
              (std::vector<std::string>{"hi", "bye", "hi", "bye"}));
    EXPECT_EQ(InfoTexts<KestruneTools::LogOnEnable>("LogOnEnable"),
              (std::vector<std::string>{"OnEnable", "OnDisable", "OnEnable", "OnDisable"}));
}

}  // namespace
}  // namespace coretest
