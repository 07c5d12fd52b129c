// Registry lookups the toolkit relies on: derived types in registration order, static methods
// found on a base class, identifiers and enum names.
#include "toolkit/core/ReflectionUtils.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

using KestruneTools::ReflectionUtils;

namespace rutest {

struct Controller {
    virtual ~Controller() = default;
    static int Make() { return 42; }
};
struct Shop : Controller {
    virtual void Open() = 0;
};
struct Bakery : Shop {
    void Open() override {}
};
enum class Tone { Calm, Loud };
BOOST_DESCRIBE_ENUM(Tone, Calm, Loud)

void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = reflect::Registry::Default();
    reg.Class<Controller>("RUTests.Controller").StaticMethod("Make", &Controller::Make);
    reg.Class<Bakery>("RUTests.Bakery").Base<Shop>();
    reg.Class<Shop>("RUTests.Shop").Base<Controller>();
}

TEST(ReflectionUtilsTest, DerivedTypesInRegistrationOrderWithoutTheBase) {
    RegisterOnce();
    std::vector<std::string> names;
    for (const auto* t : ReflectionUtils::GetAllDerivedTypes<Controller>()) names.push_back(t->FullName());
    EXPECT_EQ(names, (std::vector<std::string>{"RUTests.Bakery", "RUTests.Shop"}));
    EXPECT_FALSE(ReflectionUtils::CanCreateInstance(reflect::TypeOf<Shop>()));
    EXPECT_TRUE(ReflectionUtils::DoesClassExistInScriptAssembly("RUTests.Shop"));
    EXPECT_FALSE(ReflectionUtils::DoesClassExistInScriptAssembly(""));
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Bakery", false), &reflect::TypeOf<Bakery>());
    // A static method declared on a base class.
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::CallStaticMethod(reflect::TypeOf<Bakery>(), "Make")), 42);
    EXPECT_THROW(ReflectionUtils::CallStaticMethod(reflect::TypeOf<Bakery>(), "Nope"), reflect::Error);
}

TEST(ReflectionUtilsTest, IdentifiersAndEnumNames) {
    struct Case {
        const char* text;
        bool ok;
    };
    for (Case c : {Case{"_a1", true}, Case{"Имя2", true}, Case{"", false}, Case{"1a", false}, Case{"a-b", false},
                   Case{"a b", false}}) {
        EXPECT_EQ(ReflectionUtils::CanBeIdentifier(c.text), c.ok) << c.text;
    }
    Tone t = Tone::Calm;
    EXPECT_TRUE(ReflectionUtils::TryParseEnum("Loud", t));
    EXPECT_EQ(t, Tone::Loud);
    EXPECT_FALSE(ReflectionUtils::TryParseEnum("loud", t));
    EXPECT_EQ(t, Tone::Loud);
}

}  // namespace rutest
