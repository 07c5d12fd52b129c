/*
 * Exercises a run-time type description layer: C++ types are registered under dotted names, then
 * found, created, read and called by name. Saved() holds plain data types and Classes() holds
 * polymorphic ones; each fills its registry once, on the first call, and the tests share the
 * result. TypeOf<T>() and a lookup by name lead to the same TypeInfo object, so descriptions are
 * compared by address. Tests that go straight to TypeOf for bases, methods or markers call
 * Classes() first, because the registration is what attaches them.
 */
#include "platform/reflect/Enum.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Value.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Brodix {
// The enumerators count up from 0, so Bonus_FakeHoles is 5, the number a test below stores through
// SetEnumInt.
enum class LevelType { Regular, Bonus_Harder, Bonus_StarChain, Bonus_SewChain, Bonus_DifferentThreads, Bonus_FakeHoles };
BOOST_DESCRIBE_ENUM(LevelType, Regular, Bonus_Harder, Bonus_StarChain, Bonus_SewChain, Bonus_DifferentThreads,
                    Bonus_FakeHoles)

struct BonusLevelPriority {
    bool hasPriority;
    LevelType levelType;
    std::int32_t priorityIndex;
    std::int32_t currentTypeIndex;
};
// The empty parentheses say there are no bases. The member list follows the declaration order,
// which the first test expects to get back from Fields().
BOOST_DESCRIBE_STRUCT(BonusLevelPriority, (), (hasPriority, levelType, priorityIndex, currentTypeIndex))
}  // namespace Brodix

namespace KestruneTools::ECSGame {
struct Level {
    enum class State { inMenu, playing, win, lose };
    // A nested enum is described inside its class, since the macro declares a friend function
    // there that lookup finds through the enum.
    BOOST_DESCRIBE_NESTED_ENUM(State, inMenu, playing, win, lose)
    State state;
    std::int32_t levelsPlayed;
};
BOOST_DESCRIBE_STRUCT(Level, (), (state, levelsPlayed))
}  // namespace KestruneTools::ECSGame

namespace {
using namespace reflect;
using KestruneTools::ECSGame::Level;

// Values declared out of numeric order.
enum class Shuffled : std::int8_t { b = 2, a = 0, c = 1 };
// Listed as declared, b, a, c, while the numbers are 2, 0, 1. EnumNames() is expected to sort by
// number and give a, c, b.
BOOST_DESCRIBE_ENUM(Shuffled, b, a, c)

struct AllKinds {
    // The order of these members matters, because FieldKindsAndPrimitiveNames reads them by index:
    // 0 to 7 are the primitives a save can hold, 8 is the string, 9 the list and 10 the nested
    // struct. A new member changes the expected count of 11 and must also be added to the describe
    // list below.
    bool b;
    std::uint8_t u8;
    char16_t ch;
    Decimal dec;
    double d;
    float f;
    std::int32_t i32;
    std::int64_t i64;
    std::string text;
    std::vector<Level> levels;
    Brodix::BonusLevelPriority nested;
};
BOOST_DESCRIBE_STRUCT(AllKinds, (), (b, u8, ch, dec, d, f, i32, i64, text, levels, nested))

Registry& Saved() {
    static Registry reg;
    // The initialiser of a function-local static runs once, so later calls return the filled
    // registry without registering again. The bool exists only to trigger it. BonusLevelPriority
    // is registered before LevelType, the type of one of its fields, so field types need not come
    // first.
    static bool filled = [] {
        reg.Struct<Brodix::BonusLevelPriority>("Brodix.BonusLevelPriority");
        reg.Enum<Brodix::LevelType>("Brodix.LevelType");
        reg.Struct<Level>("KestruneTools.ECSGame.Level");
        reg.Enum<Level::State>("KestruneTools.ECSGame.Level+State");
        reg.Struct<AllKinds>("Test.AllKinds");
        return true;
    }();
    (void)filled;
    return reg;
}

// Gives (type full name, field name) pairs in the order of Fields(), so one comparison checks
// names, types and order together.
std::vector<std::pair<std::string, std::string>> FieldsOf(const TypeInfo& t) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Field& f : t.Fields()) out.emplace_back(f.Type().FullName(), f.Name());
    return out;
}

TEST(TypeRegistry, RecordHasFullNameAndFieldsInDeclarationOrder) {
    const TypeInfo* t = Saved().Find("Brodix.BonusLevelPriority");
    ASSERT_NE(t, nullptr);
    // Compares addresses: the registry hands out the one description of the type, not a copy.
    EXPECT_EQ(t, &TypeOf<Brodix::BonusLevelPriority>());
    EXPECT_EQ(t->Name(), "BonusLevelPriority");
    EXPECT_EQ(t->Namespace(), "Brodix");
    EXPECT_TRUE(t->IsStruct());
    EXPECT_TRUE(t->IsValueType());
    std::vector<std::pair<std::string, std::string>> want = {{"System.Boolean", "hasPriority"},
                                                             {"Brodix.LevelType", "levelType"},
                                                             {"System.Int32", "priorityIndex"},
                                                             {"System.Int32", "currentTypeIndex"}};
    EXPECT_EQ(FieldsOf(*t), want);
}

TEST(TypeRegistry, NestedTypeIsNamedThroughItsEnclosingType) {
    const TypeInfo* t = Saved().Find("KestruneTools.ECSGame.Level+State");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsEnum());
    EXPECT_EQ(t->Name(), "State");
    EXPECT_EQ(t->Namespace(), "KestruneTools.ECSGame");
    // The registered name joins a nested type to its encloser with '+'; only the in-code form uses
    // '.'. Find knows the registered form alone, so the dotted spelling gives null further down.
    EXPECT_EQ(t->FullNameInCode(), "KestruneTools.ECSGame.Level.State");
    EXPECT_EQ(FieldsOf(TypeOf<Level>())[0].first, "KestruneTools.ECSGame.Level+State");
    EXPECT_EQ(Saved().Find("KestruneTools.ECSGame.Level.State"), nullptr);
}

TEST(TypeRegistry, FieldKindsAndPrimitiveNames) {
    std::vector<std::string> want = {"System.Boolean", "System.Byte",   "System.Char",  "System.Decimal",
                                     "System.Double",  "System.Single", "System.Int32", "System.Int64",
                                     "System.String"};
    const auto& fields = TypeOf<AllKinds>().Fields();
    // Stops the test here on a wrong count, since the code below indexes fields up to 10.
    ASSERT_EQ(fields.size(), 11u);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(fields[i].Type().FullName(), want[i]) << fields[i].Name();
        // The first eight entries match SavedPrimitiveTypes() position by position. The string at
        // index 8 has a kind of its own and is not found as a saved primitive.
        if (i < 8) {
            EXPECT_EQ(SavedPrimitiveTypes()[i], &fields[i].Type());
            EXPECT_EQ(FindSavedPrimitive(want[i]), &fields[i].Type());
            EXPECT_NE(fields[i].Type().Primitive(), SavedPrimitive::None);
        }
    }
    EXPECT_EQ(fields[8].Type().Kind(), TypeKind::String);
    EXPECT_EQ(FindSavedPrimitive("System.String"), nullptr);
    EXPECT_TRUE(fields[9].Type().IsList());
    EXPECT_EQ(fields[9].Type().ElementType(), &TypeOf<Level>());
    EXPECT_EQ(&fields[10].Type(), &TypeOf<Brodix::BonusLevelPriority>());
    // Number kinds a save cannot hold are primitives without a saved kind.
    EXPECT_EQ(TypeOf<std::int16_t>().FullName(), "System.Int16");
    EXPECT_EQ(TypeOf<std::int16_t>().Primitive(), SavedPrimitive::None);
    EXPECT_EQ(FindSavedPrimitive("System.Int16"), nullptr);
}

TEST(TypeRegistry, EnumNamesInValueOrderAndParsing) {
    EXPECT_EQ(TypeOf<Shuffled>().EnumNames(), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(TypeOf<Level::State>().EnumNames(), (std::vector<std::string>{"inMenu", "playing", "win", "lose"}));
    // Round trip: each state is turned into its name and parsed back to the same state.
    for (auto s : {Level::State::inMenu, Level::State::playing, Level::State::win, Level::State::lose}) {
        Level::State back{};
        ASSERT_TRUE(TryParseEnum(EnumToString(s), back));
        EXPECT_EQ(back, s);
    }
    // A number with no enumerator is written as its digits instead of failing.
    EXPECT_EQ(EnumToString(static_cast<Level::State>(7)), "7");

    // One input for both parsers: whether each accepts it, and the number the second must produce.
    // For refused inputs the value is a filler that is not checked.
    struct Case {
        const char* text;
        bool byName;
        bool byNameOrNumber;
        std::int64_t value;
    };
    // Names are case sensitive, so "B" fails. "7" and "-3" name no enumerator but fit the int8_t
    // base, so the number parser takes them, while "200" is above 127 and is refused. Spaces
    // around " c " are accepted only by the number-or-name parser.
    const Case cases[] = {
        {"b", true, true, 2},       {"B", false, false, 0},     {"", false, false, 0},
        {"7", false, true, 7},      {"-3", false, true, -3},    {" c ", false, true, 1},
        {"1x", false, false, 0},    {"200", false, false, 0},   {"a,b", false, false, 0},
    };
    for (const Case& c : cases) {
        // -99 is not an expected result in the table, so a parser that reports success without
        // writing its output fails the value check.
        std::int64_t v = -99;
        EXPECT_EQ(TypeOf<Shuffled>().TryParseEnum(c.text, v), c.byName) << c.text;
        v = -99;
        EXPECT_EQ(TypeOf<Shuffled>().TryParseEnumOrNumber(c.text, v), c.byNameOrNumber) << c.text;
        if (c.byNameOrNumber) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(TypeRegistry, DefaultInstanceFieldAccessAndCopy) {
    const TypeInfo& t = *Saved().Find("Brodix.BonusLevelPriority");
    // Builds a default instance. The struct has no initialisers of its own, so the zeros read
    // below show that the storage is value-initialised.
    Value v(t);
    EXPECT_FALSE(v.GetField("hasPriority").As<bool>());
    EXPECT_EQ(v.GetField("levelType").EnumAsInt(), 0);
    EXPECT_EQ(v.GetField("priorityIndex").As<std::int32_t>(), 0);

    v.SetField("priorityIndex", Value::From<std::int32_t>(42));
    // The enum field is changed through a Value of its own type: take it out, set the number,
    // store it back.
    Value e = v.GetField("levelType");
    e.SetEnumInt(5);
    v.SetField("levelType", e);
    EXPECT_EQ(v.As<Brodix::BonusLevelPriority>().priorityIndex, 42);
    EXPECT_EQ(v.As<Brodix::BonusLevelPriority>().levelType, Brodix::LevelType::Bonus_FakeHoles);

    Value copy = v;
    // As<T>() gives a reference into the Value, so this write changes the copy in place; the
    // original must keep 42.
    copy.As<Brodix::BonusLevelPriority>().priorityIndex = 1;
    EXPECT_EQ(v.As<Brodix::BonusLevelPriority>().priorityIndex, 42);

    const Field* f = t.FindField("currentTypeIndex");
    ASSERT_NE(f, nullptr);
    // Writes straight into the object behind Data(), without a Value in between; the next line
    // reads the result back through Get.
    f->Ref<std::int32_t>(v.Data()) = 9;
    EXPECT_EQ(f->Get(v.Data()).As<std::int32_t>(), 9);

    // The 1 would fit an int32_t, but SetField does not convert between number types. An empty
    // Value is refused as well.
    EXPECT_THROW(v.SetField("priorityIndex", Value::From<std::int64_t>(1)), Error);
    EXPECT_THROW(v.SetField("priorityIndex", Value()), Error);
    EXPECT_THROW(v.GetField("missing"), Error);
    EXPECT_THROW((void)f->Ref<float>(v.Data()), Error);
    EXPECT_THROW((void)v.As<Level>(), Error);
    // FindField answers an unknown name with null, while GetField above throws for the same name.
    EXPECT_EQ(t.FindField("missing"), nullptr);

    // AllKinds has a string and a vector, which need real construction and not just zeroed bytes.
    Value all(TypeOf<AllKinds>());
    EXPECT_EQ(all.As<AllKinds>().text, "");
    EXPECT_TRUE(all.As<AllKinds>().levels.empty());
    EXPECT_EQ(all.As<AllKinds>().dec, Decimal{});
}

TEST(TypeRegistry, RegisteringAgainKeepsTheDescription) {
    // A registry of its own, so that the size checks count only what this test adds.
    Registry reg;
    reg.Struct<Level>("KestruneTools.ECSGame.Level").Marker(std::string("once"));
    EXPECT_EQ(reg.Types().size(), 1u);
    // A type keeps its first name: Level under a second name is refused. So is std::string as "X"
    // below, since its name is already System.String.
    EXPECT_THROW(reg.Struct<Level>("Other.Level"), Error);
    EXPECT_THROW(reg.Struct<AllKinds>("KestruneTools.ECSGame.Level"), Error);  // name in use here
    EXPECT_THROW(reg.Struct<std::string>("X"), Error);
    // The refused registrations left no entry behind.
    EXPECT_EQ(reg.Types().size(), 1u);
}

// ---- classes: derivation, creation, methods, markers

struct UpdateAfter {
    // Marker payload: it points to another type's description, and the marker test reads it back
    // by its C++ type.
    const TypeInfo* type;
};

// Base with a virtual destructor, so a StepA created as a unique_ptr<Named> is destroyed correctly
// through it.
struct Named {
    virtual ~Named() = default;
    std::string label = "named";
};
struct Step {
    virtual ~Step() = default;
    // The "base " prefix tells this version from StepA's override, so a result shows which one
    // ran.
    virtual std::string Run(int x) { return "base " + std::to_string(x); }
    static std::string Ensure() { return "ensured"; }
    int counter = 0;
};
struct AbstractStep : Step {
    // The pure virtual makes the class abstract, which is the case where creation must be refused.
    virtual void Hook() = 0;
};
// Two bases so that the Step part does not sit at the start of the object.
struct StepA : Named, AbstractStep {
    void Hook() override {}
    std::string Run(int x) override { return "A " + std::to_string(x); }

    // A member function, because only code inside the class may take the address of the private
    // method below.
    static void Register(Registry& reg);

private:
    // Takes a reference, a const reference and a pointer, to cover three ways of passing
    // arguments. Each leaves a visible trace: with "abc" it logs 3, sets *out to 5, raises counter
    // by one and returns "abc!".
    std::string OnField_Int32_count_Added_In_Closet(std::vector<int>& log, const std::string& name, int* out) {
        log.push_back(static_cast<int>(name.size()));
        if (out) *out = 5;
        ++counter;
        return name + "!";
    }
};
struct StepB : Step {};
struct Unrelated {
    virtual ~Unrelated() = default;
};

struct ISaved {};  // a marker interface the types do not derive from in C++

// Each config class derives from Settings of itself, so every instantiation is a separate C++
// type. A template is not a type and cannot be registered, so SettingsDefinition stands in for it.
template <class T>
struct Settings : Step {};
struct SettingsDefinition {};
struct GameConfig : Settings<GameConfig> {};
struct DerivedConfig : GameConfig {};
struct OtherConfig : Settings<OtherConfig> {};

void StepA::Register(Registry& reg) {
    // Named is given first, and BaseType() reports that one. ISaved is linked only through
    // Implements, as there is no C++ inheritance to go by.
    reg.Class<StepA>("Test.Steps.StepA")
        .Base<Named>()
        .Base<AbstractStep>()
        .Implements<ISaved>()
        .Marker(UpdateAfter{&TypeOf<StepB>()})
        .Method("OnField_Int32_count_Added_In_Closet", &StepA::OnField_Int32_count_Added_In_Closet);
}

Registry& Classes() {
    static Registry reg;
    static bool filled = [] {
        // Step is the root of the hierarchy. Its methods and its marker are declared here only,
        // and StepA must find them through AbstractStep.
        reg.Class<Step>("Test.Steps.Step")
            .Method("Run", &Step::Run)
            .StaticMethod("EnsureInstance", &Step::Ensure)
            .Marker(UpdateAfter{&TypeOf<Unrelated>()});
        reg.Class<StepB>("Test.Steps.StepB").Base<Step>();
        reg.Interface<ISaved>("Test.ISaved");
        // StepA is registered before its bases Named and AbstractStep, so derivation must still be
        // found when a base comes later. The list in DerivedTypesInRegistrationOrder depends on
        // the order of these calls.
        StepA::Register(reg);
        reg.Class<Named>("Test.Named");
        reg.Class<AbstractStep>("Test.Steps.AbstractStep").Base<Step>();
        reg.Class<Unrelated>("Test.Unrelated");
        reg.GenericDefinition<SettingsDefinition>("Test.Settings`1");
        // InstanceOf ties the instantiation to its definition, while Base<Step> keeps it in the
        // ordinary hierarchy, so it is found from both.
        reg.Class<Settings<GameConfig>>("Test.Settings`1[Test.GameConfig]").Base<Step>().InstanceOf<SettingsDefinition>();
        reg.Class<GameConfig>("Test.GameConfig").Base<Settings<GameConfig>>();
        reg.Class<DerivedConfig>("Test.DerivedConfig").Base<GameConfig>();
        reg.Class<Settings<OtherConfig>>("Test.Settings`1[Test.OtherConfig]").Base<Step>().InstanceOf<SettingsDefinition>();
        reg.Class<OtherConfig>("Test.OtherConfig").Base<Settings<OtherConfig>>();
        return true;
    }();
    (void)filled;
    return reg;
}

// Turns descriptions into full names, so a failed comparison prints something readable.
std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> out;
    for (const TypeInfo* t : types) out.push_back(t->FullName());
    return out;
}

TEST(TypeRegistry, DerivedTypesInRegistrationOrder) {
    Registry& reg = Classes();
    // Indirect descendants count: DerivedConfig reaches Step through GameConfig and
    // Settings<GameConfig>. Step itself and Unrelated are not in the list.
    EXPECT_EQ(Names(reg.GetAllDerivedTypes<Step>()),
              (std::vector<std::string>{"Test.Steps.StepB", "Test.Steps.StepA", "Test.Steps.AbstractStep",
                                        "Test.Settings`1[Test.GameConfig]", "Test.GameConfig", "Test.DerivedConfig",
                                        "Test.Settings`1[Test.OtherConfig]", "Test.OtherConfig"}));
    EXPECT_EQ(Names(reg.GetAllDerivedTypes<ISaved>()), (std::vector<std::string>{"Test.Steps.StepA"}));
    EXPECT_TRUE(TypeOf<AbstractStep>().IsAbstract());
    EXPECT_FALSE(TypeOf<AbstractStep>().CanCreateInstance());
    EXPECT_TRUE(TypeOf<StepB>().CanCreateInstance());
    EXPECT_EQ(TypeOf<StepA>().BaseType(), &TypeOf<Named>());
}

TEST(TypeRegistry, GenericDefinitionMatchesEveryInstantiation) {
    Registry& reg = Classes();
    // Asking for the definition yields both instantiations and everything below them.
    EXPECT_EQ(Names(reg.GetAllDerivedTypes<SettingsDefinition>()),
              (std::vector<std::string>{"Test.Settings`1[Test.GameConfig]", "Test.GameConfig", "Test.DerivedConfig",
                                        "Test.Settings`1[Test.OtherConfig]", "Test.OtherConfig"}));
    // Asking for one instantiation yields only its own branch, without the instantiation itself.
    EXPECT_EQ(Names(reg.GetAllDerivedTypes<Settings<GameConfig>>()),
              (std::vector<std::string>{"Test.GameConfig", "Test.DerivedConfig"}));
    EXPECT_FALSE(TypeOf<SettingsDefinition>().CanCreateInstance());
}

TEST(TypeRegistry, CreatesByNameThroughBases) {
    Registry& reg = Classes();
    const TypeInfo* a = reg.Find("Test.Steps.StepA");
    ASSERT_NE(a, nullptr);
    // The Step part of a StepA lies behind Named, so the new object's pointer must be converted to
    // the right base. A raw reinterpretation would make Run(3) go through the wrong vtable.
    std::unique_ptr<Step> step = CreateInstance<Step>(*a);
    EXPECT_EQ(step->Run(3), "A 3");
    EXPECT_NE(dynamic_cast<StepA*>(step.get()), nullptr);
    std::unique_ptr<Named> named = CreateInstance<Named>(*a);
    EXPECT_EQ(named->label, "named");

    // Three reasons to refuse: an abstract class, a class that does not derive from Step, and an
    // interface.
    EXPECT_THROW(CreateInstance<Step>(*reg.Find("Test.Steps.AbstractStep")), Error);
    EXPECT_THROW(CreateInstance<Step>(*reg.Find("Test.Unrelated")), Error);
    EXPECT_THROW(CreateInstance<Step>(*reg.Find("Test.ISaved")), Error);
    EXPECT_TRUE(reg.DoesClassExist("Test.Steps.StepB"));
    EXPECT_FALSE(reg.DoesClassExist(""));
    // Looks up by the short name, without the namespace.
    EXPECT_EQ(reg.FindByName("StepB", false), reg.Find("Test.Steps.StepB"));
}

TEST(TypeRegistry, InvokesMethodsByExactName) {
    // Called for its effect only: it attaches the methods that TypeOf<StepA>() is asked for below.
    Classes();
    const TypeInfo& a = TypeOf<StepA>();
    StepA obj;
    std::vector<int> log;
    int out = 0;
    // The vector parameter is a reference and is passed as a pointer, the string is passed by
    // value, and the int* parameter takes the pointer itself.
    Args args{&log, std::string("abc"), &out};
    std::any r = a.CallMethod(&obj, "OnField_Int32_count_Added_In_Closet", args);
    EXPECT_EQ(std::any_cast<std::string>(r), "abc!");
    EXPECT_EQ(log, std::vector<int>{3});
    EXPECT_EQ(out, 5);
    EXPECT_EQ(obj.counter, 1);

    // Inherited from a base that is not the first in the object; virtual dispatch holds.
    Args runArgs{7};
    EXPECT_EQ(std::any_cast<std::string>(a.CallMethod(&obj, "Run", runArgs)), "A 7");
    Args none;
    // Found under the registered name EnsureInstance, not the C++ name Ensure, and inherited from
    // Step.
    EXPECT_EQ(std::any_cast<std::string>(a.CallStaticMethod("EnsureInstance", none)), "ensured");

    try {
        a.CallStaticMethod("Missing", none);
        FAIL();
    } catch (const Error& e) {
        // The message uses the short type name, not Test.Steps.StepA.
        EXPECT_STREQ(e.what(), "static method Missing not found in StepA");
    }
    EXPECT_THROW(a.CallMethod(&obj, "OnField_Int32_count_Added_In_closet", args), Error);  // case matters
    // The first argument is a string where a pointer to the vector is expected; the list after it
    // has one argument instead of three. Both must throw rather than call the method.
    Args wrong{std::string("x"), std::string("abc"), &out};
    EXPECT_THROW(a.CallMethod(&obj, "OnField_Int32_count_Added_In_Closet", wrong), Error);
    Args tooFew{&log};
    EXPECT_THROW(a.CallMethod(&obj, "OnField_Int32_count_Added_In_Closet", tooFew), Error);
}

TEST(TypeRegistry, MarkersIncludeThoseOfBases) {
    Classes();
    auto markers = TypeOf<StepA>().GetAllMarkers<UpdateAfter>();
    // The type's own marker comes first, then the one from Step, two levels up.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->type, &TypeOf<StepB>());
    EXPECT_EQ(markers[1]->type, &TypeOf<Unrelated>());
    // Markers pass from base to derived only, so Named does not gain the one on StepA.
    EXPECT_FALSE(TypeOf<Named>().HasMarker<UpdateAfter>());
}

// A method knows its parameter types (without reference or const) and the access it was
// registered with.
TEST(TypeRegistry, MethodsKnowTheirParameterTypes) {
    Classes();
    // The flag is false for this instance method and true for the static EnsureInstance below.
    const Method* m = TypeOf<StepA>().FindMethod("OnField_Int32_count_Added_In_Closet", false);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->ParamCount(), 3u);
    EXPECT_EQ(m->ParamTypes()[0], &TypeOf<std::vector<int>>());
    EXPECT_EQ(m->ParamTypes()[1], &TypeOf<std::string>());
    EXPECT_EQ(m->ParamTypes()[2], &TypeOf<int*>());
    // The method is private in C++, but it was registered without naming an access, and Public is
    // what gets recorded.
    EXPECT_EQ(m->Visibility(), Access::Public);
    EXPECT_FALSE(m->IsGenericInstance());
    EXPECT_TRUE(TypeOf<Step>().FindMethod("EnsureInstance", true)->ParamTypes().empty());
}

// Declaring the copy operations also suppresses the implicit move, so this type can be neither
// copied nor moved. Moving a Value that holds one must therefore hand over the storage and leave
// the object where it is.
struct NoCopy {
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
    int n = 1;
};

// A value of a type that cannot be copied refuses the copy instead of calling a missing copy.
TEST(TypeRegistry, ValueOfAnUncopyableTypeRefusesCopies) {
    Value v(TypeOf<NoCopy>());
    EXPECT_EQ(v.As<NoCopy>().n, 1);
    EXPECT_THROW({ Value copy(v); }, Error);
    Value moved(std::move(v));
    EXPECT_EQ(moved.As<NoCopy>().n, 1);
    Value empty;
    // An empty Value holds no object, so copying it succeeds and gives another empty one.
    Value emptyCopy(empty);
    EXPECT_TRUE(emptyCopy.Empty());
}

}  // namespace
