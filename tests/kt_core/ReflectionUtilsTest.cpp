// Registry lookups the toolkit relies on: derived types in registration order, static methods
// found on a base class, identifiers and enum names; members by name (static fields and
// properties, instance properties, indexers), markers on every member kind, generic and
// explicitly typed calls, and creation from arguments.
#include "toolkit/core/Reflection/ReflectionUtils.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using KestruneTools::ReflectionUtils;

namespace rutest {

struct Controller {
    virtual ~Controller() = default;
    static int Make() { return 42; }
};
// Open is pure virtual, so this type can be registered and listed but not created.
struct Shop : Controller {
    virtual void Open() = 0;
};
struct Bakery : Shop {
    void Open() override {}
};
enum class Tone { Calm, Loud };
BOOST_DESCRIBE_ENUM(Tone, Calm, Loud)

void RegisterOnce() {
    // Types go into the process-wide default registry, so the flag keeps a second call from
    // registering them again.
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = reflect::Registry::Default();
    reg.Class<Controller>("RUTests.Controller").StaticMethod("Make", &Controller::Make);
    // Bakery is registered before its own base Shop. Registration order therefore differs from
    // inheritance order, and the test can tell which one a listing follows.
    reg.Class<Bakery>("RUTests.Bakery").Base<Shop>();
    reg.Class<Shop>("RUTests.Shop").Base<Controller>();
}

TEST(ReflectionUtilsTest, DerivedTypesInRegistrationOrderWithoutTheBase) {
    RegisterOnce();
    std::vector<std::string> names;
    for (const auto* t : ReflectionUtils::GetAllDerivedTypes<Controller>()) names.push_back(t->FullName());
    // Bakery derives from Controller only through Shop, so indirect descendants are listed as
    // well, while Controller itself is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"RUTests.Bakery", "RUTests.Shop"}));
    EXPECT_FALSE(ReflectionUtils::CanCreateInstance(reflect::TypeOf<Shop>()));
    EXPECT_TRUE(ReflectionUtils::DoesClassExistInScriptAssembly("RUTests.Shop"));
    EXPECT_FALSE(ReflectionUtils::DoesClassExistInScriptAssembly(""));
    // The short name is enough here, without the "RUTests." prefix used at registration.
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
    // Letters outside the Latin alphabet are allowed, and a digit is allowed anywhere but in first
    // place.
    for (Case c : {Case{"_a1", true}, Case{"Имя2", true}, Case{"", false}, Case{"1a", false}, Case{"a-b", false},
                   Case{"a b", false}}) {
        EXPECT_EQ(ReflectionUtils::CanBeIdentifier(c.text), c.ok) << c.text;
    }
    Tone t = Tone::Calm;
    EXPECT_TRUE(ReflectionUtils::TryParseEnum("Loud", t));
    EXPECT_EQ(t, Tone::Loud);
    EXPECT_FALSE(ReflectionUtils::TryParseEnum("loud", t));
    // The failed parse must leave the output alone: t still holds Loud from the successful call,
    // not the first enumerator Calm.
    EXPECT_EQ(t, Tone::Loud);
}

}  // namespace rutest

// ---- members: static fields and properties, instance properties and indexers, markers on
// every member kind, generic and explicitly typed method calls, creation from arguments.

namespace rumembers {

// An empty marker: only its type matters, as lookups ask for members carrying an Editable.
struct Editable {};

// Sits first in Bakery, so Bakery's Shop part does not start at the object's address.
struct Sign {
    virtual ~Sign() = default;
    std::string text = "open";
};

// A type with a member of nearly every kind the registry handles: public and private, static and
// instance, overloaded and templated. Results are computed so that a test can tell which member
// ran and on which object.
class Shop {
public:
    Shop() = default;
    Shop(std::string n, int lvl) : name(std::move(n)), level_(lvl) {}
    explicit Shop(int lvl) : level_(lvl) {}
    virtual ~Shop() = default;

    std::string name = "shop";
    std::vector<std::string> items{"a", "b"};

    int level() const { return level_; }
    void SetLevel(int v) { level_ = v; }
    // at() throws std::out_of_range for a bad index, and the indexer test expects that exception
    // to pass through the registry unchanged. A negative index turns into a huge size_t and throws
    // too.
    std::string Item(int i) const { return items.at(static_cast<std::size_t>(i)); }
    void SetItem(int i, const std::string& v) { items.at(static_cast<std::size_t>(i)) = v; }
    // The int overload adds and includes level_, while the double one multiplies and ignores it.
    // The result shows which overload was chosen and, for ints, whether the right object was used.
    int Add(int a, int b) { return a + b + level_; }
    double Add(double a, double b) { return a * b; }
    static std::string Describe(const std::string& s) { return "shop " + s; }
    // Derived from opened, so a write to that static field is visible through this property: 3
    // gives 30, 5 gives 50.
    static int Count() { return opened * 10; }
    template <class T>
    static std::string Make(int n) {
        return reflect::TypeOf<T>().Name() + std::to_string(n);
    }

    // These two statics are shared by all tests in the process and are written by some of them.
    // The fixture puts back 3 and "fresh" around each test, so a changed initial value must be
    // changed there too.
    inline static int opened = 3;
    inline static std::string motto = "fresh";

    // Being a member gives it, and the lambdas written in it, access to Hidden and secret_.
    static void Register(reflect::Registry& reg);

private:
    int Hidden() { return 1; }
    int level_ = 1;
    int secret_ = 7;

    // The lists are the base classes, then the public, protected and private members. The private
    // fields are described too, which is what lets a lookup on Shop itself find level_.
    BOOST_DESCRIBE_CLASS(Shop, (), (name, items), (), (level_, secret_))
};

// Sign comes first in the base list, so converting a Bakery pointer to Shop changes the address.
// Passing a Bakery address unchanged to a Shop accessor would read the wrong memory.
class Bakery : public Sign, public Shop {
public:
    int ovens = 2;
    int loaves = 0;
    BOOST_DESCRIBE_CLASS(Bakery, (Sign, Shop), (ovens, loaves), (), ())
};

// Describes Shop to the registry in one chain. Access is what is declared here, not what C++ says:
// motto is a public variable but is registered as private. Each cast on Add picks one overload,
// since the bare name is ambiguous. Make is registered once per type argument, so only Bakery and
// Shop can be asked for later.
void Shop::Register(reflect::Registry& reg) {
    using reflect::Access;
    reg.Class<Shop>("RUMembers.Shop")
        .Constructor<std::string, int>()
        .Constructor<int>()
        .FieldMarker("name", Editable{})
        .FieldMarker("level_", Editable{})  // private: never listed
        .StaticField("opened", &Shop::opened)
        .StaticField("motto", &Shop::motto, Access::Private)
        .StaticFieldMarker("opened", Editable{})
        .StaticFieldMarker("motto", Editable{})
        .Property("level", &Shop::level, &Shop::SetLevel)
        .Property("secretLevel", [](Shop& s) { return s.secret_ * 2; }, Access::Private)
        .PropertyMarker("level", Editable{})
        .PropertyMarker("secretLevel", Editable{})
        .Indexer(&Shop::Item, &Shop::SetItem)
        .StaticProperty("count", &Shop::Count)
        .StaticProperty("title", [] { return std::string("Shops"); })
        .PropertyMarker("count", Editable{})
        .Method("Add", static_cast<int (Shop::*)(int, int)>(&Shop::Add))
        .Method("Add", static_cast<double (Shop::*)(double, double)>(&Shop::Add))
        .Method("Hidden", &Shop::Hidden, Access::Private)
        .StaticMethod("Describe", &Shop::Describe)
        .StaticGenericMethod<Bakery>("Make", &Shop::Make<Bakery>)
        .StaticGenericMethod<Shop>("Make", &Shop::Make<Shop>);
}

// Guards the shared registry in the same way as the function of this name in rutest, but for the
// RUMembers types. The fixture calls it before each test and again after it.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = reflect::Registry::Default();
    Shop::Register(reg);
    reg.Class<Sign>("RUMembers.Sign");
    // The bases are listed with Shop first, unlike the C++ order. No constructor with arguments is
    // registered, so a Bakery can only be created without any.
    reg.Class<Bakery>("RUMembers.Bakery")
        .Base<Shop>()
        .Base<Sign>()
        .FieldMarker("ovens", Editable{})
        .Property("bread", [](Bakery& b) { return b.ovens * 4; }, [](Bakery& b, int v) { b.loaves = v; })
        .PropertyMarker("bread", Editable{});
}

class ReflectionMembers : public ::testing::Test {
protected:
    // Registration comes first because the lookups depend on it. The statics are then reset, since
    // the static field test leaves 5 and "baked" behind.
    void SetUp() override {
        RegisterOnce();
        Shop::opened = 3;
        Shop::motto = "fresh";
    }
    // Resets the statics after the test as well, so code outside this fixture does not see changed
    // values.
    void TearDown() override { SetUp(); }
    // These references are bound when the fixture is constructed, which is before SetUp registers
    // anything. They rely on TypeOf giving the same object before and after registration.
    const reflect::TypeInfo& shopType = reflect::TypeOf<Shop>();
    const reflect::TypeInfo& bakeryType = reflect::TypeOf<Bakery>();
};

TEST_F(ReflectionMembers, StaticFieldsAndPropertiesUpTheBaseChain) {
    ASSERT_NE(ReflectionUtils::GetStaticFieldInfo(bakeryType, "opened"), nullptr);
    // The address is that of the real variable in Shop, not of a copy kept for Bakery.
    EXPECT_EQ(ReflectionUtils::GetStaticFieldInfo(bakeryType, "opened")->Address(), &Shop::opened);
    ASSERT_NE(ReflectionUtils::GetStaticFieldInfo(bakeryType, "motto"), nullptr);  // private ones too
    EXPECT_EQ(ReflectionUtils::GetStaticFieldInfo(bakeryType, "count"), nullptr);  // a property
    EXPECT_EQ(ReflectionUtils::GetStaticPropertyInfo(bakeryType, "count")->Name(), "count");
    EXPECT_EQ(ReflectionUtils::GetStaticPropertyInfo(bakeryType, "level"), nullptr);  // an instance property

    EXPECT_EQ(ReflectionUtils::GetStaticField<int>(bakeryType, "opened"), 3);
    EXPECT_EQ(ReflectionUtils::GetStaticField<std::string>(bakeryType, "motto"), "fresh");
    // GetStaticField tries fields first and then static properties, whereas GetStaticFieldInfo
    // above finds fields only.
    EXPECT_EQ(ReflectionUtils::GetStaticField<int>(bakeryType, "count"), 30);  // no field: the property
    EXPECT_EQ(ReflectionUtils::GetStaticField<std::string>(shopType, "title"), "Shops");
    // A wrong requested type is an error here, unlike the instance form GetProperty, which answers
    // with nullopt.
    EXPECT_THROW(ReflectionUtils::GetStaticField<std::string>(bakeryType, "opened"), reflect::Error);

    // Nowhere up the chain: none, or the error when asked to fail.
    EXPECT_TRUE(ReflectionUtils::GetStaticField(bakeryType, "nope", false).Empty());
    try {
        ReflectionUtils::GetStaticField(bakeryType, "nope", true);
        // Without this line the test would pass when nothing is thrown. The catch is used instead
        // of EXPECT_THROW so that the message can be compared, and it names the type that was
        // asked, Bakery, by its short name.
        ADD_FAILURE() << "no error";
    } catch (const reflect::Error& e) {
        EXPECT_STREQ(e.what(), "Bakery has no static field or property with name nope");
    }
    EXPECT_THROW(ReflectionUtils::GetStaticField<int>(bakeryType, "nope"), reflect::Error);

    // The write goes in through Bakery but changes the one variable in Shop, and the computed
    // count follows it: 5 * 10 = 50.
    ReflectionUtils::SetStaticField<int>(bakeryType, "opened", 5);
    EXPECT_EQ(Shop::opened, 5);
    EXPECT_EQ(ReflectionUtils::GetStaticField<int>(shopType, "count"), 50);
    ReflectionUtils::SetStaticField<std::string>(shopType, "motto", "baked");
    EXPECT_EQ(Shop::motto, "baked");
    EXPECT_THROW(ReflectionUtils::SetStaticField<std::string>(shopType, "opened", "x"), reflect::Error);
    // Writing has no fallback to properties, although reading "count" by the same kind of call
    // works.
    EXPECT_THROW(ReflectionUtils::SetStaticField<int>(shopType, "count", 1), reflect::Error);  // a property
    // Neither failed write touched the value set earlier.
    EXPECT_EQ(Shop::opened, 5);
}

TEST_F(ReflectionMembers, InstancePropertiesOnAnObjectAndItsBases) {
    Bakery bakery;
    Shop& asShop = bakery;
    ASSERT_NE(static_cast<void*>(&asShop), static_cast<void*>(&bakery));  // the owner really moves

    ASSERT_NE(ReflectionUtils::GetPropertyInfo(bakeryType, "level"), nullptr);
    // The object is passed as a Bakery together with bakeryType, and the call has to shift the
    // address to the Shop part before using Shop's accessor.
    EXPECT_EQ(ReflectionUtils::GetProperty<int>(bakeryType, &bakery, "level"), 1);
    EXPECT_TRUE(ReflectionUtils::SetProperty<int>(bakeryType, &bakery, "level", 9));
    EXPECT_EQ(bakery.level(), 9);
    EXPECT_EQ(ReflectionUtils::GetProperty(bakeryType, &bakery, "level").As<int>(), 9);
    // A value of the wrong type is reported by false and not by an exception, and the typed read
    // in the next line gives nullopt for the same reason.
    EXPECT_FALSE(ReflectionUtils::SetProperty<std::string>(bakeryType, &bakery, "level", "x"));  // not its type
    EXPECT_EQ(ReflectionUtils::GetProperty<std::string>(bakeryType, &bakery, "level"), std::nullopt);

    EXPECT_EQ(ReflectionUtils::GetProperty<int>(bakeryType, &bakery, "bread"), 8);
    EXPECT_TRUE(ReflectionUtils::SetProperty<int>(bakeryType, &bakery, "bread", 12));
    EXPECT_EQ(bakery.loaves, 12);

    // Private members of a base class are not found from the derived class; on the class
    // itself they are.
    EXPECT_EQ(ReflectionUtils::GetPropertyInfo(bakeryType, "secretLevel"), nullptr);
    EXPECT_TRUE(ReflectionUtils::GetProperty(bakeryType, &bakery, "secretLevel").Empty());
    // The object must match the type argument: with shopType the address of the Shop part is
    // passed, not that of the whole Bakery. The getter doubles secret_, so 7 reads as 14.
    EXPECT_EQ(ReflectionUtils::GetProperty<int>(shopType, &asShop, "secretLevel"), 14);
    EXPECT_FALSE(ReflectionUtils::SetProperty<int>(shopType, &asShop, "secretLevel", 1));  // read-only
    EXPECT_EQ(ReflectionUtils::GetFieldInfo(bakeryType, "level_"), nullptr);
    EXPECT_NE(ReflectionUtils::GetFieldInfo(shopType, "level_"), nullptr);
    // The private level_ is hidden from Bakery, but the public name is inherited.
    EXPECT_EQ(ReflectionUtils::GetField<std::string>(bakeryType, &bakery, "name"), "shop");  // public ones are

    EXPECT_EQ(ReflectionUtils::GetPropertyInfo(bakeryType, "count"), nullptr);  // static
    EXPECT_EQ(ReflectionUtils::GetProperty<int>(bakeryType, &bakery, "missing"), std::nullopt);
}

TEST_F(ReflectionMembers, IndexerByItemTypeWithOneIntIndex) {
    Bakery bakery;
    // The indexer is chosen by the type of its items, not by the type of its index. Both are
    // involved here, since asking for int finds nothing even though the index is an int.
    const reflect::Property* item = ReflectionUtils::GetIndexerInfo(bakeryType, reflect::TypeOf<std::string>());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), "Item");
    EXPECT_EQ(ReflectionUtils::GetIndexerInfo(bakeryType, reflect::TypeOf<int>()), nullptr);
    // The indexer is also an ordinary property named "Item", and both lookups give the same
    // object.
    EXPECT_EQ(ReflectionUtils::GetPropertyInfo(shopType, "Item"), item);

    // An indexer is used through its index; the object is the declaring class's.
    Shop& shop = bakery;
    EXPECT_EQ(item->Get(&shop, {1}).As<std::string>(), "b");
    // Set takes the new value first and the index list last.
    item->Set(&shop, reflect::Value::From(std::string("rye")), {0});
    EXPECT_EQ(bakery.items[0], "rye");
    EXPECT_THROW(item->Get(&shop, {}), reflect::Error);                   // no index
    EXPECT_THROW(item->Get(&shop, {std::string("0")}), reflect::Error);  // not an int
    EXPECT_THROW(item->Get(&shop, {5}), std::out_of_range);               // the accessor's own error
}

// Keeps the order of the members, because the tests compare the order and not just the set of
// names.
std::vector<std::string> NamesOf(const std::vector<reflect::Member>& members) {
    std::vector<std::string> out;
    for (const auto& m : members) out.push_back(m.Name());
    return out;
}

TEST_F(ReflectionMembers, MembersWithAttributeAreThePublicFieldsThenProperties) {
    // Private members (level_, motto, secretLevel) carry the marker too but are not listed;
    // static members only on their own class.
    EXPECT_EQ(NamesOf(ReflectionUtils::GetMembersWithAttribute<Editable>(shopType)),
              (std::vector<std::string>{"name", "opened", "level", "count"}));
    const auto members = ReflectionUtils::GetMembersWithAttribute<Editable>(bakeryType);
    // Fields come before properties, and within each kind the class's own members come before the
    // inherited ones: ovens then name, bread then level. Later checks index into this list, so its
    // order matters to them.
    ASSERT_EQ(NamesOf(members), (std::vector<std::string>{"ovens", "name", "bread", "level"}));
    // std::string stands for a marker type that no member carries.
    EXPECT_TRUE(ReflectionUtils::GetMembersWithAttribute<std::string>(bakeryType).empty());
    for (const auto& m : members) EXPECT_TRUE(ReflectionUtils::HasAttribute<Editable>(m)) << m.Name();
    EXPECT_FALSE(ReflectionUtils::HasAttribute<Editable>(*bakeryType.FindField("loaves")));

    // Values through the members, on an object of the asked type.
    Bakery bakery;
    EXPECT_EQ(ReflectionUtils::GetValue(bakeryType, members[0], &bakery).As<int>(), 2);
    // name is declared in Shop while the object and the type given are Bakery's, so the call finds
    // the right part of the object by itself.
    EXPECT_EQ(ReflectionUtils::GetValue(bakeryType, members[1], &bakery).As<std::string>(), "shop");
    ReflectionUtils::SetValue(bakeryType, members[1], &bakery, reflect::Value::From(std::string("deli")));
    EXPECT_EQ(bakery.name, "deli");
    ReflectionUtils::SetValue(bakeryType, members[3], &bakery, reflect::Value::From(4));
    EXPECT_EQ(bakery.level(), 4);
    EXPECT_EQ(ReflectionUtils::GetValue(bakeryType, members[2], &bakery).As<int>(), 8);
    // A double is not converted to the property's int, even for a whole number such as 4.0.
    // SetValue throws on the mismatch, where SetProperty returns false.
    EXPECT_THROW(ReflectionUtils::SetValue(bakeryType, members[3], &bakery, reflect::Value::From(4.0)), reflect::Error);
    EXPECT_THROW(ReflectionUtils::GetValue(bakeryType, members[3], nullptr), reflect::Error);
    const auto shopMembers = ReflectionUtils::GetMembersWithAttribute<Editable>(shopType);
    // Static members need no object, so null is accepted here, while the instance property above
    // throws on it.
    EXPECT_EQ(ReflectionUtils::GetValue(shopType, shopMembers[1], nullptr).As<int>(), 3);  // static field
    EXPECT_EQ(ReflectionUtils::GetValue(shopType, shopMembers[3], nullptr).As<int>(), 30);  // static property

    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(&members[0]), &reflect::TypeOf<int>());
    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(&members[1]), &reflect::TypeOf<std::string>());
    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(&members[2]), &reflect::TypeOf<int>());
    // A Member can wrap a method too. It then has no field or property type, so the type query
    // gives null and reading a value from it throws.
    const reflect::Member method(*shopType.FindMethod("Describe", true));
    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(&method), nullptr);
    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(static_cast<const reflect::Member*>(nullptr)), nullptr);
    EXPECT_THROW(ReflectionUtils::GetValue(shopType, method, &bakery), reflect::Error);
}

TEST_F(ReflectionMembers, StaticGenericMethodByTypeArgumentAndParameterTypes) {
    // The parameter types are part of the lookup, along with the name and the type argument.
    const std::vector<const reflect::TypeInfo*> intParam{&reflect::TypeOf<int>()};
    // The type argument supplies the name and the argument the number: Bakery and 2 give
    // "Bakery2".
    EXPECT_EQ(std::any_cast<std::string>(ReflectionUtils::CallStaticGenericMethod(
                  shopType, "Make", bakeryType, intParam, {2})),
              "Bakery2");
    // Found from a derived class too.
    EXPECT_EQ(std::any_cast<std::string>(ReflectionUtils::CallStaticGenericMethod(
                  bakeryType, "Make", shopType, intParam, {7})),
              "Shop7");
    // The C++ template would accept Sign, but only registered type arguments can be called.
    EXPECT_THROW(ReflectionUtils::CallStaticGenericMethod(shopType, "Make", reflect::TypeOf<Sign>(), intParam, {1}),
                 reflect::Error);
    // An empty parameter list does not match Make(int), so this fails although the name and the
    // type argument are right.
    EXPECT_THROW(ReflectionUtils::CallStaticGenericMethod(shopType, "Make", bakeryType, {}, {}), reflect::Error);
    EXPECT_THROW(ReflectionUtils::CallStaticMethod(shopType, "Make", {1}), reflect::Error);  // only with its type argument
}

TEST_F(ReflectionMembers, MethodByExplicitParameterTypes) {
    using Arg = ReflectionUtils::TypedArg;
    Bakery bakery;
    // With the level at 10 the int overload gives 2 + 3 + 10 = 15. The double overload gives 2.0 *
    // 1.5 = 3.0, so the two cannot be confused.
    bakery.SetLevel(10);
    const auto& intType = reflect::TypeOf<int>();
    const auto& doubleType = reflect::TypeOf<double>();
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::CallMethodExplicitParamTypes(
                  bakeryType, &bakery, "Add", {Arg{&intType, 2}, Arg{&intType, 3}})),
              15);
    EXPECT_EQ(std::any_cast<double>(ReflectionUtils::CallMethodExplicitParamTypes(
                  bakeryType, &bakery, "Add", {Arg{&doubleType, 2.0}, Arg{&doubleType, 1.5}})),
              3.0);
    // Describe is static, so the same call works with a null object.
    EXPECT_EQ(std::any_cast<std::string>(ReflectionUtils::CallMethodExplicitParamTypes(
                  bakeryType, nullptr, "Describe", {Arg{&reflect::TypeOf<std::string>(), std::string("rye")}})),
              "shop rye");
    try {
        // No overload takes an int and a double, and the int is not widened to reach the double
        // one. The message lists the requested parameter types by their System names.
        ReflectionUtils::CallMethodExplicitParamTypes(bakeryType, &bakery, "Add", {Arg{&intType, 2}, Arg{&doubleType, 1.0}});
        ADD_FAILURE() << "no error";
    } catch (const reflect::Error& e) {
        EXPECT_STREQ(e.what(), "public method Add(System.Int32,System.Double) not found in Bakery");
    }
    // Private methods are not found this way; CallMethod finds them.
    EXPECT_THROW(ReflectionUtils::CallMethodExplicitParamTypes(shopType, static_cast<Shop*>(&bakery), "Hidden", {}),
                 reflect::Error);
    // The pointer is cast to Shop to agree with shopType, since Shop is not at the start of the
    // Bakery.
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::CallMethod(shopType, static_cast<Shop*>(&bakery), "Hidden")), 1);
    EXPECT_THROW(ReflectionUtils::CallMethodExplicitParamTypes(bakeryType, nullptr, "Add", {Arg{&intType, 2}, Arg{&intType, 3}}),
                 reflect::Error);  // an instance method needs its object
}

TEST_F(ReflectionMembers, CreateInstanceWithArguments) {
    // The constructor is chosen by the exact types of the arguments, which is why the text is
    // wrapped in std::string.
    auto deli = ReflectionUtils::CreateInstance<Shop>(shopType, {std::string("deli"), 4});
    EXPECT_EQ(deli->name, "deli");
    EXPECT_EQ(deli->level(), 4);
    EXPECT_EQ(ReflectionUtils::CreateInstance<Shop>(shopType, {6})->level(), 6);
    // Creating without arguments works although Register lists only the constructors that take
    // some.
    auto plain = ReflectionUtils::CreateInstance<Shop>(shopType);
    EXPECT_EQ(plain->name, "shop");
    EXPECT_EQ(plain->level(), 1);

    reflect::Instance untyped = ReflectionUtils::CreateInstance(shopType, {std::string("cafe"), 2});
    ASSERT_TRUE(untyped);
    // The untyped result gives a plain pointer to the object, to be cast to the type that was
    // created.
    EXPECT_EQ(static_cast<Shop*>(untyped.get())->name, "cafe");

    EXPECT_THROW(ReflectionUtils::CreateInstance<Shop>(shopType, {"deli", 4}), reflect::Error);  // a char*, not a string
    // A double does not match the int constructor, as no conversion is tried.
    EXPECT_THROW(ReflectionUtils::CreateInstance<Shop>(shopType, {1.5}), reflect::Error);
    EXPECT_THROW(ReflectionUtils::CreateInstance<Shop>(bakeryType, {4}), reflect::Error);  // Bakery lists none
    auto bakery = ReflectionUtils::CreateInstance<Shop>(bakeryType);
    // The result is held as a Shop, and the cast shows that the object behind it is a whole
    // Bakery.
    EXPECT_NE(dynamic_cast<Bakery*>(bakery.get()), nullptr);
    EXPECT_THROW(ReflectionUtils::CreateInstance<Sign>(shopType, {4}), reflect::Error);  // no Sign
}

}  // namespace rumembers
