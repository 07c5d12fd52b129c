// Templates: building object trees from descriptions, copying live objects, references kept
// inside each tree, errors that leave the rest built, scenes from template files, resources.
#include "EngineFixture.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::Json;
using engine::SceneObject;

namespace tpltest {

// Described together with its names, so that a template can write a value as text, such as
// "Sewing".
enum class Mode { Idle, Sewing, Done };
BOOST_DESCRIBE_ENUM(Mode, Idle, Sewing, Done)

struct Stitch {
    int length = 0;
    engine::Ref<engine::SceneObject> hole;
};
BOOST_DESCRIBE_STRUCT(Stitch, (), (length, hole))

class Holder : public engine::Component {
public:
    // The described fields cover the kinds a template can fill: numbers, text, an enum, a vector,
    // lists, references to an object, a component and a transform, a list of records, and another
    // template.
    int count = 0;
    float speed = 1.0f;
    std::string label;
    Mode mode = Mode::Idle;
    glm::vec3 offset{0.0f};
    std::vector<int> steps;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Holder> peer;
    engine::Ref<engine::Transform> where;
    std::vector<Stitch> stitches;
    engine::TemplateAsset spawn;

    // What Awake saw.
    bool peerAtAwake = false;
    // Stays at -1 until Awake runs, which tells "not awake yet" apart from "awake with a count of
    // 0".
    int countAtAwake = -1;

protected:
    // Takes a snapshot of two fields, so a test can tell whether they were filled before Awake or
    // only afterwards.
    void Awake() override {
        peerAtAwake = static_cast<bool>(peer);
        countAtAwake = count;
    }

    // Only the members listed here are found by name. The two Awake records are not among them, so
    // a template cannot set them.
    BOOST_DESCRIBE_CLASS(Holder, (), (count, speed, label, mode, offset, steps, target, peer, where, stitches, spawn), (), ())
};

// Has no fields of its own; in the tests of mistakes its presence shows that building went on
// after a faulty component.
class Plain : public engine::Component {};

// The registry is shared by the whole process while SetUp runs for each test, so the flag lets the
// registration happen once. The names given here are the ones templates use as "type".
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = reflect::Registry::Default();
    reg.Enum<Mode>("EngineTests.Mode");
    reg.Struct<Stitch>("EngineTests.Stitch");
    engine::RegisterComponent<Holder>(reg, "EngineTests.Holder");
    engine::RegisterComponent<Plain>(reg, "EngineTests.Plain");
}

// Gives each test its own content folder on disk and points Resources at it, so resource names
// resolve only to files that the test wrote.
class TemplateTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterOnce();
        static int counter = 0;
        root_ = fs::temp_directory_path() / ("kt_tpl_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::create_directories(root_);
        engine::Resources::SetContentRoot(root_);
    }
    void TearDown() override {
        // The root is reset before the folder is deleted, so Resources is not left pointing at a
        // directory that is gone.
        engine::Resources::SetContentRoot({});
        std::error_code ec;
        fs::remove_all(root_, ec);
        EngineTest::TearDown();
    }
    // Creates the folders first, because opening a stream does not. The temporary stream closes at
    // the end of its statement, so the file is complete when the function returns.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    static engine::Template Make(const char* text) { return engine::Template(Json::parse(text)); }
    fs::path root_;
};

// References are paths from the top object of the tree, not from the object that holds them: Lid's
// own peer has an empty path and means Box. The type of the field decides what is taken there, so
// "Lid" gives the object for target but its Holder for peer.
const char* kBox = R"({
  "name": "Box",
  "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
  "components": [
    {"type": "EngineTests.Holder", "fields": {
       "count": 3, "speed": 2.5, "label": "box", "mode": "Sewing", "offset": [0.5, 0, -1], "steps": [1, 2],
       "target": {"ref": "Lid"}, "peer": {"ref": "Lid"}, "where": {"ref": "Lid/Knob"},
       "stitches": [{"length": 4, "hole": {"ref": "Lid/Knob"}}]}}
  ],
  "children": [
    {"name": "Lid", "active": false,
     "components": [{"type": "EngineTests.Plain"}, {"type": "EngineTests.Holder", "fields": {"peer": {"ref": ""}}}],
     "children": [{"name": "Knob"}]}
  ]
})";

TEST_F(TemplateTest, TwoInstancesAreIndependentTreesWithTheirOwnReferences) {
    const engine::Template t = Make(kBox);
    SceneObject* a = engine::Instantiate(t);
    // The second tree hangs below the first, so a lookup that strayed out of its own tree would
    // find the wrong Lid.
    SceneObject* b = engine::Instantiate(t, &a->transform());
    ASSERT_TRUE(a && b);
    for (SceneObject* o : {a, b}) {
        auto* h = o->GetComponent<Holder>();
        ASSERT_NE(h, nullptr);
        engine::Transform* lid = o->transform().Find("Lid");
        ASSERT_NE(lid, nullptr);
        EXPECT_FALSE(lid->gameObject().activeSelf());
        EXPECT_EQ(h->count, 3);
        EXPECT_FLOAT_EQ(h->speed, 2.5f);
        EXPECT_EQ(h->label, "box");
        EXPECT_EQ(h->mode, Mode::Sewing);
        EXPECT_EQ(h->offset, glm::vec3(0.5f, 0, -1));
        EXPECT_EQ(h->steps, (std::vector<int>{1, 2}));
        EXPECT_EQ(h->target.get(), &lid->gameObject());
        EXPECT_EQ(h->peer.get(), lid->gameObject().GetComponent<Holder>());
        EXPECT_EQ(h->where.get(), lid->Find("Knob"));
        ASSERT_EQ(h->stitches.size(), 1u);
        EXPECT_EQ(h->stitches[0].hole.get(), &lid->Find("Knob")->gameObject());
        // The two Holders point at each other, one of them at an object created later, so
        // references cannot simply be filled in as each object is made.
        EXPECT_EQ(lid->gameObject().GetComponent<Holder>()->peer.get(), h);
        // Fields and references were in place when Awake ran.
        EXPECT_TRUE(h->peerAtAwake);
        // The value 3 instead of 0 shows that the fields were set before Awake.
        EXPECT_EQ(h->countAtAwake, 3);
        // Local values are compared because b lies under a, whose own position and scale of 2
        // would change b's world position.
        EXPECT_EQ(o->transform().localPosition(), glm::vec3(1, 2, 3));
        EXPECT_EQ(o->transform().localScale(), glm::vec3(2, 2, 2));
    }
    EXPECT_NE(a->GetComponent<Holder>()->target.get(), b->GetComponent<Holder>()->target.get());
    EXPECT_EQ(b->transform().parent(), &a->transform());
    // The inactive child's components wait for their Awake.
    EXPECT_EQ(a->transform().Find("Lid")->gameObject().GetComponent<Holder>()->countAtAwake, -1);
}

TEST_F(TemplateTest, CopyOfALiveObjectRemapsInsideReferencesAndKeepsOutsideOnes) {
    SceneObject& outside = SceneObject::Create("Outside");
    SceneObject& top = SceneObject::Create("Row");
    top.transform().SetPosition({5, 0, 0});
    SceneObject& parent = SceneObject::Create("Parent");
    // The parent stands away from the origin, so the row's local and world positions differ. A
    // parentless copy that took over only the local one would end up somewhere else.
    parent.transform().SetPosition({-3, 0, 0});
    top.transform().SetParent(&parent.transform());
    auto& h = top.AddComponent<Holder>();
    // Both children have the same name, so a reference to the second cannot be carried over by a
    // name path, which would lead to the first.
    SceneObject& first = SceneObject::Create("Item", &top.transform());
    SceneObject& second = SceneObject::Create("Item", &top.transform());
    auto& secondHolder = second.AddComponent<Holder>();
    h.peer = &secondHolder;
    h.target = &outside;
    h.where = &first.transform();
    h.count = 7;
    h.SetEnabled(false);
    // Closes a loop between the two components; the copy must get its own loop instead of one that
    // leads back into the original.
    secondHolder.peer = &h;

    SceneObject& copy = engine::Instantiate(top);
    auto* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    ASSERT_EQ(copy.transform().childCount(), 2);
    EXPECT_EQ(ch->peer.get(), copy.transform().GetChild(1)->gameObject().GetComponent<Holder>());
    EXPECT_EQ(ch->where.get(), copy.transform().GetChild(0));
    EXPECT_EQ(ch->target.get(), &outside);
    EXPECT_EQ(ch->peer->peer.get(), ch);
    EXPECT_EQ(ch->count, 7);
    // The switched-off state is copied too, although it is not one of the described fields.
    EXPECT_FALSE(ch->enabled());
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_EQ(copy.transform().position(), top.transform().position());
    // Changing the copy and finding 7 in the original shows that the two share no field storage.
    ch->count = 1;
    EXPECT_EQ(h.count, 7);

    // The component form answers the copy's matching component.
    Holder* again = engine::Instantiate(secondHolder, &outside.transform());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, &secondHolder);
    EXPECT_EQ(again->gameObject().transform().parent(), &outside.transform());
    EXPECT_EQ(again->peer.get(), &h);  // outside the copied subtree
}

TEST_F(TemplateTest, MistakesAreLoggedAndTheRestIsBuilt) {
    struct Case {
        const char* components;
        const char* error;
    };
    // Each component is paired with a part of the message it must cause. The numbers 1e300 and
    // 1e39 are valid doubles but lie above the largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"type": "EngineTests.Missing"})", "unknown component class \"EngineTests.Missing\""},
        {R"({"type": "EngineTests.Holder", "fields": {"nope": 1, "count": 5}})", "no field \"nope\""},
        {R"({"type": "EngineTests.Holder", "fields": {"label": 3, "count": 5}})", "expected a text"},
        {R"({"type": "EngineTests.Holder", "fields": {"mode": "Knitting", "count": 5}})", "is no value of"},
        {R"({"type": "EngineTests.Holder", "fields": {"peer": {"ref": "Nowhere"}, "count": 5}})", "no object at \"Nowhere\""},
        {R"({"type": "EngineTests.Holder", "fields": {"target": "Kid", "count": 5}})", "expected a reference"},
        {R"({"type": "EngineTests.Holder", "fields": {"peer": {"ref": "Kid"}, "count": 5}})", "no component of the field's class"},
        {R"({"type": "EngineTests.Holder", "fields": {"offset": [1, 2], "count": 5}})", "expected 3 numbers"},
        {R"({"type": "EngineTests.Holder", "fields": {"speed": 1e300, "count": 5}})", "is out of range"},
        {R"({"type": "EngineTests.Holder", "fields": {"offset": [0, 1e39, 0], "count": 5}})", "float range"},
        {R"({"type": "EngineTests.Holder", "fields": {"spawn": {"resource": "templates/None"}, "count": 5}})", "no resource named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        engine::LogCapture log;
        // The faulty component comes first, with a good one after it and a child below, so both
        // can exist only if building continued past the mistake.
        const std::string text = std::string(R"({"name": "Top", "components": [)") + c.components +
                                 R"(, {"type": "EngineTests.Plain"}], "children": [{"name": "Kid"}]})";
        SceneObject* o = engine::Instantiate(engine::Template(Json::parse(text)));
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        EXPECT_NE(o->GetComponent<Plain>(), nullptr);
        EXPECT_EQ(o->transform().childCount(), 1);
        // The unknown class produces no Holder. In the other cases count stands after the faulty
        // field, so a value of 5 shows that the remaining fields were still read.
        if (auto* h = o->GetComponent<Holder>()) {
            EXPECT_EQ(h->count, 5);
        }
    }
}

// Objects start on layer 0; a template sets a layer per object, a copy keeps it, and a layer
// outside 0..31 is refused with the object left where it was.
TEST_F(TemplateTest, LayersComeFromTemplatesAndSurviveCopies) {
    EXPECT_EQ(SceneObject::Create("Fresh").layer(), 0);
    engine::LogCapture log;
    SceneObject* o = engine::Instantiate(Make(R"({"name": "Top", "layer": 5, "children": [
        {"name": "Kid", "layer": 31}, {"name": "Plain"}]})"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(o->layer(), 5);
    EXPECT_EQ(o->transform().GetChild(0)->gameObject().layer(), 31);
    // The layer is not inherited: this child names none and gets 0 although its parent is on 5.
    EXPECT_EQ(o->transform().GetChild(1)->gameObject().layer(), 0);
    EXPECT_EQ(engine::Template::Describe(*o).description()["layer"], 5);
    // Layer 0 is the starting value and is left out of a description, so a missing key and 0 mean
    // the same.
    EXPECT_FALSE(engine::Template::Describe(o->transform().GetChild(1)->gameObject()).description().contains("layer"));

    SceneObject& copy = engine::Instantiate(*o);
    EXPECT_EQ(copy.layer(), 5);
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().layer(), 31);

    // One past each end, a fraction, a text, and a number too large even for 64 bits.
    for (const char* bad : {"32", "-1", "1.5", "\"UI\"", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        // The bad value is spliced in as raw JSON, so "\"UI\"" arrives as a text and the rest as
        // numbers.
        SceneObject* b = engine::Instantiate(Make((std::string(R"({"name": "Bad", "layer": )") + bad + "}").c_str()));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"layer\" must be a whole number from 0 to 31"));
        EXPECT_EQ(b->layer(), 0);
    }

    // Drops the messages of the loop above, so the two counted below come from the SetLayer calls.
    log.Clear();
    copy.SetLayer(32);
    copy.SetLayer(-3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(copy.layer(), 5);
    // The lowest layer is accepted, so the check refuses only what lies below it.
    copy.SetLayer(0);
    EXPECT_EQ(copy.layer(), 0);
}

TEST_F(TemplateTest, TemplateFieldsLoadByResourceName) {
    // The resource name used below is this path without its ".json" ending.
    Write("templates/Parts/Bead.json", R"({"name": "Bead", "components": [{"type": "EngineTests.Holder", "fields": {"count": 9}}]})");
    SceneObject* o = engine::Instantiate(Make(R"({"name": "Maker", "components": [
        {"type": "EngineTests.Holder", "fields": {"spawn": {"resource": "templates/Parts/Bead"}}}]})"));
    auto* h = o->GetComponent<Holder>();
    ASSERT_TRUE(h && h->spawn);
    // The template carries its resource name, not a name taken from the object it describes, which
    // here is "Bead".
    EXPECT_EQ(h->spawn->name(), "templates/Parts/Bead");
    // The loaded field can be passed to Instantiate just like a template built in code.
    SceneObject* bead = engine::Instantiate(h->spawn, &o->transform());
    ASSERT_NE(bead, nullptr);
    EXPECT_EQ(bead->GetComponent<Holder>()->count, 9);
    // A copy names the same resource.
    SceneObject& copy = engine::Instantiate(*o);
    EXPECT_EQ(copy.GetComponent<Holder>()->spawn, h->spawn);
}

TEST_F(TemplateTest, SceneBuiltFromItsTemplateFile) {
    Write("scenes/Workshop.json", R"({"objects": [
        {"name": "Table", "components": [{"type": "EngineTests.Holder", "fields": {"target": {"ref": "Lamp/Bulb"}}}]},
        {"name": "Lamp", "children": [{"name": "Bulb"}]}]})");
    engine::SceneManager::RegisterTemplateScene("Workshop");
    // Has no file on purpose. Registering it raises no complaint that the test looks for; the
    // error is expected only once the scene is loaded.
    engine::SceneManager::RegisterTemplateScene("Absent");
    engine::SceneManager::LoadScene("Workshop");
    // The load is only asked for above, so the new scene is examined after the engine has stepped.
    Steps(2);
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    ASSERT_EQ(scene.name(), "Workshop");
    ASSERT_EQ(scene.rootObjects().size(), 2u);
    auto* h = scene.rootObjects()[0]->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    // Table comes before Lamp in the file, yet its reference reaches into Lamp. Paths in a scene
    // therefore start at the names of the root objects and need all of them to exist.
    EXPECT_EQ(h->target.get(), &scene.rootObjects()[1]->transform().Find("Bulb")->gameObject());
    // Awake did run, since the count it saw is 0 and not -1, and peer was empty because the file
    // does not set it.
    EXPECT_TRUE(h->peerAtAwake == false && h->countAtAwake == 0);

    // Created after the registration, so the error it holds comes from loading the scene.
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Absent");
    Steps(2);
    // A missing template still makes the scene active, only without objects, and the failure is in
    // the log.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Absent");
    EXPECT_TRUE(engine::SceneManager::GetActiveScene().rootObjects().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "scenes/Absent"));
}

// The initial values stand for fields that a file leaves out. RegisterOnce does not register this
// type; its description is enough for Resources::Load.
struct Tuning {
    int lives = 3;
    float speed = 1.0f;
    std::string title = "default";
};
BOOST_DESCRIBE_STRUCT(Tuning, (), (lives, speed, title))

TEST_F(TemplateTest, RecordsLoadWholeOrNotAtAll) {
    struct Case {
        const char* file;  // null: no file
        bool present;
        int lives;
        const char* error;  // null: nothing logged
    };
    // An unknown field is logged and passed over, so the record still loads. A value of the wrong
    // kind rejects the whole record, even when its other fields are good. No file at all gives
    // null without an error.
    const Case cases[] = {
        {nullptr, false, 0, nullptr},
        {R"({"lives": 5, "title": "hard"})", true, 5, nullptr},
        {R"({"lives": 5, "colour": "red"})", true, 5, "no field \"colour\""},
        {R"({"lives": "five", "title": "x"})", false, 0, "expected a whole number"},
        {R"({"lives": 5,)", false, 0, "not valid JSON"},
        {R"([1, 2])", false, 0, "expected a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(none)");
        std::error_code ec;
        // Removes the previous case's file, so a case without one really finds nothing.
        fs::remove(root_ / "settings/Tuning.json", ec);
        if (c.file) Write("settings/Tuning.json", c.file);
        engine::LogCapture log;
        // The same name is loaded with different content in each round, so an earlier result must
        // not be handed back.
        auto t = engine::Resources::Load<Tuning>("settings/Tuning");
        EXPECT_EQ(t != nullptr, c.present);
        if (t) {
            EXPECT_EQ(t->lives, c.lives);
        }
        // A case with an error text must log it; the others must log no error at all, which holds
        // for the missing file too.
        if (c.error) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        else EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(TemplateTest, NamesThatLeaveTheContentFolderAreRefused) {
    Write("notes.txt", "hello");
    // LoadText adds the ".txt" ending itself; this first load also shows that ordinary names work
    // before the refusals are checked.
    EXPECT_EQ(engine::Resources::LoadText("notes").value_or(""), "hello");
    // Covers a step to the parent, an absolute path, an empty name and an empty part between
    // slashes. "a/../../x" goes down before it climbs out, so looking only at the start of the
    // name would miss it.
    for (const char* bad : {"../notes", "/etc/passwd", "a/../../x", "", "a//b"}) {
        engine::LogCapture log;
        EXPECT_FALSE(engine::Resources::LoadText(bad).has_value()) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a name inside the content folder")) << bad;
    }
}

// A description whose objects nest `levels` deep, child in child, built without parsing.
Json Chain(int levels) {
    Json node = Json::object();
    node["name"] = "L" + std::to_string(levels);
    // Works from the innermost object outwards: for 3 levels it starts with L3, wraps it in L2 and
    // then in L1, which is returned.
    for (int i = levels - 1; i >= 1; --i) {
        Json parent = Json::object();
        parent["name"] = "L" + std::to_string(i);
        parent["children"] = Json::array();
        // Moving hands the finished subtree over without copying it; a copy here would walk the
        // whole chain again for each level.
        parent["children"].push_back(std::move(node));
        node = std::move(parent);
    }
    return node;
}

// 1,800 levels overflowed the builder's stack under the sanitizers.
TEST_F(TemplateTest, ObjectsNestedPastTheLimitAreLeftOutWithAnError) {
    // The first length sits exactly on the limit and must be built whole without the error; the
    // second goes far beyond it and must be cut to the same depth.
    for (int levels : {engine::kMaxTemplateDepth, 1800}) {
        SCOPED_TRACE(levels);
        engine::LogCapture log;
        SceneObject* top = engine::Instantiate(engine::Template(Chain(levels)));
        ASSERT_NE(top, nullptr);
        int depth = 1;
        // No object in the chain has more than one child, so following the first child and
        // counting from 1 gives the full depth.
        for (engine::Transform* t = &top->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
        EXPECT_EQ(depth, engine::kMaxTemplateDepth);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "objects nested deeper than 64 levels"), levels > engine::kMaxTemplateDepth);
        // Removes the tree at once, so the long chain of one round is not still alive in the next.
        engine::DestroyImmediate(top);
    }
}

TEST_F(TemplateTest, TooDeepTextIsNoTemplate) {
    std::string deep = "{\"name\": \"Top\"";
    // Each round opens an object and an array around the next one, two levels of JSON, so 1,800
    // rounds give about 3,600 levels against the limit of 128.
    for (int i = 0; i < 1800; ++i) deep += ", \"children\": [{\"name\": \"C\"";
    // Closes one object and one array per round; the outermost object is closed on its own below.
    for (int i = 0; i < 1800; ++i) deep += "}]";
    deep += "}";
    engine::LogCapture log;
    // Text that is too deep is refused as a whole with null, unlike objects nested too deep in a
    // ready description, which are only cut off.
    EXPECT_EQ(engine::Template::Parse(deep, "Deep"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "template Deep: not valid JSON"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than 128"));
    // The same text now goes through a file, where both the template loader and the plain JSON
    // loader must refuse it.
    Write("templates/Deep.json", deep);
    EXPECT_EQ(engine::Resources::LoadTemplate("templates/Deep"), nullptr);
    EXPECT_FALSE(engine::Resources::LoadJson("templates/Deep").has_value());
}

TEST_F(TemplateTest, DeepOrHugeFieldValuesAreQuotedShort) {
    for (int which = 0; which < 2; ++which) {
        // Values are moved, never copied: a copy of the deep one would recurse as deep.
        Json v = std::string(100000, 'x');
        // The first round uses 100,000 arrays nested around a number, the second the long text.
        // Neither is a whole number, so both are wrong for count.
        if (which == 0) {
            v = 1;
            for (int i = 0; i < 100000; ++i) v = Json::array({std::move(v)});
        }
        Json desc = Json::object();
        desc["name"] = "Top";
        desc["components"] = Json::array({Json::object()});
        desc["components"][0]["type"] = "EngineTests.Holder";
        desc["components"][0]["fields"] = Json::object();
        // The deep value goes in last: growing an ordered object copies the members it holds.
        desc["components"][0]["fields"][std::string(100000, 'k')] = 1;
        desc["components"][0]["fields"]["count"] = std::move(v);
        engine::LogCapture log;
        // The description is moved into the template, because copying it would recurse through the
        // deep value.
        ASSERT_NE(engine::Instantiate(engine::Template(std::move(desc))), nullptr);
        // One error for the unknown field with the long name and one for the value of count.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
        // Key and value are both huge, so a message stays below 300 characters only if what it
        // quotes is cut short.
        for (const auto& e : log.Entries()) EXPECT_LT(e.message.size(), 300u) << e.message.substr(0, 300);
    }
}

// Runs without the fixture, so no temporary root is in place, and resetting the root makes
// contentRoot find the real folder by itself.
TEST(ResourcesRoot, FoundNextToTheBuildOrInTheSourceTree) {
    engine::Resources::SetContentRoot({});
    EXPECT_TRUE(fs::is_directory(engine::Resources::contentRoot()));
    EXPECT_EQ(engine::Resources::contentRoot().filename(), "content");
}

}  // namespace tpltest
