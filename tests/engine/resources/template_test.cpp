/*
 * Writes template files as JSON into a data folder, loads them through the world's resources and
 * checks the object trees that come out. Patrol is the component under test: its Describe gives
 * the loader, the copier and SendMessage the names they work with, and its counters show when
 * Awake and Start run. The fixture registers Patrol and writes the Coin and Guard files before
 * each test, and later tests build on Guard. Errors in a template fall into two kinds: some make
 * the whole load return null, while unknown types and fields are logged and skipped.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/object_api.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/resources/tree_loader.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

struct Waypoint {
    std::string label;
    glm::vec3 offset{0.0f};
    // Gives the loader the names of a plain struct's members, so that a vector of Waypoints can be
    // read from a JSON array of objects.
    static void DescribeRecord(engine::RecordBuilder<Waypoint>& record) {
        record.Field("label", &Waypoint::label).Field("offset", &Waypoint::offset);
    }
};

class Patrol : public engine::Component {
    ENGINE_COMPONENT(Patrol)
public:
    float speed = 1.0f;
    std::string mood = "calm";
    engine::Ref<engine::GameObject> eye;
    engine::Ref<engine::GameObject> prefab;
    std::vector<Waypoint> route;
    int awakeCalls = 0;
    int startCalls = 0;

    // The strings are the names used in template text and in SendMessage. A member left out, like
    // the two counters, can't be reached by name.
    static void Describe(engine::TypeBuilder<Patrol>& type) {
        type.Field("speed", &Patrol::speed)
            .Field("mood", &Patrol::mood)
            .Field("eye", &Patrol::eye)
            .Field("prefab", &Patrol::prefab)
            .Field("route", &Patrol::route)
            .Method("Alarm", &Patrol::Alarm);
    }
    void Awake() override { ++awakeCalls; }
    void Start() override { ++startCalls; }
    void Alarm() { mood = "alarmed"; }
};

int LiveObjects(engine::World& world) {
    int count = 0;
    // The comma expression counts the object and then returns true, which tells the walk to go on.
    world.ForEachLiveObject([&count](engine::GameObject&) { return ++count, true; });
    return count;
}

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before a template that uses Patrol is loaded, as an unregistered type is
        // skipped with an error. It runs again for each test, so registering the same type twice
        // must do no harm.
        engine::RegisterComponent<Patrol>();
        data.Write("Prefabs/Coin.json", R"({"name": "Coin", "tag": "Coin"})");
        // The eye reference is a path to an object that the same text describes under "children",
        // so it can be resolved only once that object exists. The Eye is inactive and must still
        // be found.
        data.Write("Prefabs/Guard.json", R"({
            "name": "Guard", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
            "components": [{"type": "Patrol", "fields": {
                "speed": 2.5, "mood": "grumpy", "eye": {"ref": "Head/Eye"},
                "prefab": {"asset": "Prefabs/Coin"},
                "route": [{"label": "gate", "offset": [0, 0, 5]}]}}],
            "children": [{"name": "Head", "children": [{"name": "Eye", "active": false}]}]
        })");
    }

    test::DataFolder data;
    engine::World world;
};

TEST_F(Templates, InstantiateCopiesFieldsAndRepointsInnerReferences) {
    engine::GameObject* guard = world.resources().LoadTemplate("Prefabs/Guard");
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(guard->activeInHierarchy()) << "a template is outside every scene";
    EXPECT_EQ(guard->GetComponent<Patrol>()->awakeCalls, 0);

    engine::GameObject* copy = engine::Instantiate(*guard);
    EXPECT_EQ(copy->name(), "Guard(Clone)");
    EXPECT_EQ(copy->layer(), 8);
    auto* patrol = copy->GetComponent<Patrol>();
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->awakeCalls, 1) << "Awake runs inside Instantiate";
    EXPECT_EQ(patrol->startCalls, 0) << "Start waits for the next frame";
    EXPECT_FLOAT_EQ(patrol->speed, 2.5f);
    // Compares addresses: the reference has to point at the copy's own Eye, since one still
    // pointing into the template would affect all its other users.
    EXPECT_EQ(patrol->eye.Get(), &copy->transform().Find("Head/Eye")->gameObject());
    EXPECT_EQ(patrol->prefab.Get(), world.resources().LoadTemplate("Prefabs/Coin")) << "asset references are shared";
    ASSERT_EQ(patrol->route.size(), 1u);
    EXPECT_EQ(patrol->route[0].label, "gate");
    EXPECT_FLOAT_EQ(patrol->route[0].offset.z, 5.0f);
    // The 90 degree turn about y takes forward from +z to +x.
    EXPECT_NEAR(copy->transform().forward().x, 1.0f, 1e-5f);
    world.Step();
    EXPECT_EQ(patrol->startCalls, 1);
}

TEST_F(Templates, MethodsAndFieldsAreReachableByName) {
    engine::GameObject* copy = engine::Instantiate(*world.resources().LoadTemplate("Prefabs/Guard"));
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("Patrol");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->FindField("speed")->typeName, "float");
    copy->SendMessage("Alarm");
    copy->SendMessage("NoSuchMethod");
    auto* patrol = copy->GetComponent<Patrol>();
    EXPECT_EQ(patrol->mood, "alarmed");
    EXPECT_TRUE(type->FindField("speed")->set(*patrol, std::any(7.0f)));
    // The any holds an int, and the setter wants exactly a float, so it refuses instead of
    // converting. The 7.0 read back next is the value of the successful call before.
    EXPECT_FALSE(type->FindField("speed")->set(*patrol, std::any(7))) << "types must match exactly";
    EXPECT_FLOAT_EQ(std::any_cast<float>(type->FindField("speed")->get(*patrol)), 7.0f);
}

// One case: the name that ends the test's name, the template text, and a piece of the message it
// must log. GoogleTest allows only letters, digits and underscores in such a name, and no two
// cases may share one.
struct BadTemplate {
    const char* name;
    const char* text;
    const char* logged;
};

// Takes its fixture from Templates and adds just the parameter interface; TestWithParam would
// bring in a second Test base.
class BrokenTemplates : public Templates, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(BrokenTemplates, LoadAsAbsentAndLeaveNothingBehind) {
    const test::LogCapture log;
    data.Write("Prefabs/Bad.json", GetParam().text);
    EXPECT_EQ(world.resources().LoadTemplate("Prefabs/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.lines().size();
    EXPECT_TRUE(log.Contains("Prefabs/Bad"));
    // Some cases fail after objects were already created, such as the missing reference, whose
    // Patrol has to exist before its field can be resolved. Those must be removed again. The count
    // is 0 also for the cases that name Guard as their template.
    EXPECT_EQ(LiveObjects(world), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplates,
    ::testing::Values(BadTemplate{"Syntax", R"({"name": "x", )", "malformed JSON at byte"},
                      BadTemplate{"WrongFieldType", R"({"components": [{"type": "Patrol", "fields": {"speed": "fast"}}]})",
                                  "Patrol.speed: expected a number"},
                      BadTemplate{"MissingReference", R"({"components": [{"type": "Patrol", "fields": {"eye": {"ref": "Nope"}}}]})",
                                  "no object at reference path 'Nope'"},
                      BadTemplate{"BadLayer", R"({"layer": 40})", "layer must be 0..31"},
                      BadTemplate{"ChildNotObject", R"({"children": [3]})", "expected an object node"},
                      BadTemplate{"OverrideOfNoInstance", R"({"overrides": []})",
                                  "\"overrides\" belong to an instance of a template"},
                      BadTemplate{"OverridePathMissing",
                                  R"({"template": "Prefabs/Guard", "overrides": [{"path": "Head/Ear", "type": "Patrol"}]})",
                                  "no object at override path 'Head/Ear'"},
                      BadTemplate{"OverriddenComponentMissing",
                                  R"({"template": "Prefabs/Guard", "overrides": [{"path": "Head", "type": "Patrol"}]})",
                                  "no Patrol at override path 'Head'"},
                      BadTemplate{"OverrideWrongFieldType",
                                  R"({"template": "Prefabs/Guard", "overrides": [{"type": "Patrol", "fields": {"speed": "fast"}}]})",
                                  "Patrol.speed: expected a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// A type or a field the loader does not know is an error logged with its file and where in it,
// and what the loader knows of the template still loads.
TEST_F(Templates, UnknownComponentTypesAndFieldsAreLoggedAsErrorsWithTheirFile) {
    const test::LogCapture log;
    data.Write("Prefabs/Odd.json",
               R"({"components": [{"type": "Martian"}, {"type": "Patrol"}],
                   "children": [{"components": [{"type": "Patrol", "fields": {"sped": 2, "speed": 3}}]}]})");
    engine::GameObject* odd = world.resources().LoadTemplate("Prefabs/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Odd: root: unknown component type 'Martian' skipped"));
    // The place is given as child indices from the root, so "root/0" is the first child.
    EXPECT_TRUE(log.Contains("Prefabs/Odd: root/0: Patrol has no field 'sped' skipped"));
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
    // Exactly two, so the valid Patrol entries beside the faulty ones add no errors of their own.
    EXPECT_EQ(errors, 2);
    EXPECT_NE(odd->GetComponent<Patrol>(), nullptr);
    ASSERT_EQ(odd->transform().children().size(), 1u);
    // The unknown "sped" does not stop the fields after it: "speed" in the same object is still
    // set to 3.
    EXPECT_FLOAT_EQ(odd->transform().children()[0]->gameObject().GetComponent<Patrol>()->speed, 3.0f);
}

// An instance's overrides set fields of the components its template already has, on the instance
// or below it, and leave the template itself as it was; its "components" are added beside them.
TEST_F(Templates, AnInstanceOverridesFieldsOfItsTemplatesComponents) {
    data.Write("Prefabs/Sentry.json", R"({"name": "Sentry", "components": [{"type": "Patrol", "fields": {"mood": "grumpy"}}],
        "children": [{"name": "Head", "children": [{"name": "Eye", "components": [{"type": "Patrol"}]}]}]})");
    // The override without a path applies to the instance's root, the other one to the Eye below
    // it. The entry under "components" has the same type as an existing one and must still be
    // added as a second Patrol, not merged into the first.
    data.Write("Prefabs/Captain.json", R"({"template": "Prefabs/Sentry", "name": "Captain",
        "overrides": [{"type": "Patrol", "fields": {"speed": 4, "eye": {"ref": "Head"}}},
                      {"path": "Head/Eye", "type": "Patrol", "fields": {"mood": "watchful"}}],
        "components": [{"type": "Patrol", "fields": {"speed": 9}}]})");
    engine::GameObject* const captain = world.resources().LoadTemplate("Prefabs/Captain");
    ASSERT_NE(captain, nullptr);
    std::vector<Patrol*> patrols;
    captain->GetComponents(patrols);
    ASSERT_EQ(patrols.size(), 2u);
    // The template's components come before the added ones, so index 0 is the overridden Patrol
    // and index 1 the new one.
    EXPECT_FLOAT_EQ(patrols[0]->speed, 4.0f) << "the template's patrol, overridden";
    EXPECT_EQ(patrols[0]->mood, "grumpy") << "a field not named keeps the template's value";
    EXPECT_EQ(patrols[0]->eye.Get(), &captain->transform().Find("Head")->gameObject());
    EXPECT_FLOAT_EQ(patrols[1]->speed, 9.0f) << "the added patrol";
    EXPECT_EQ(captain->transform().Find("Head/Eye")->gameObject().GetComponent<Patrol>()->mood, "watchful");
    const engine::GameObject* const sentry = world.resources().LoadTemplate("Prefabs/Sentry");
    // Sentry's text sets neither this speed nor the Eye's mood, so both must still show the
    // defaults of the class, 1 and "calm".
    EXPECT_FLOAT_EQ(sentry->GetComponent<Patrol>()->speed, 1.0f) << "the template is untouched";
    EXPECT_EQ(sentry->transform().Find("Head/Eye")->gameObject().GetComponent<Patrol>()->mood, "calm");
}

TEST_F(Templates, MissingResourceIsLoggedAndNull) {
    const test::LogCapture log;
    EXPECT_EQ(world.resources().LoadTemplate("Prefabs/Nowhere"), nullptr);
    EXPECT_EQ(world.resources().Load<engine::TextAsset>("Texts/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: Prefabs/Nowhere"));
}

TEST_F(Templates, TextAssetsAndFoldersLoadByPath) {
    data.Write("Texts/a.txt", "alpha");
    data.Write("Texts/b.xml", "<b/>");
    // Paths leave out the extension, and the files come back in name order, so texts[0] is a.txt.
    // Loading "Texts/a" afterwards must give the same object, not a second copy.
    const auto texts = world.resources().LoadAll<engine::TextAsset>("Texts");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text(), "alpha");
    EXPECT_EQ(world.resources().Load<engine::TextAsset>("Texts/a"), texts[0]) << "cached";
}

}  // namespace

TEST_F(Templates, AnAddedTemplateReplacesTheLoadedOneAtItsPath) {
    // Held as a Ref because a Ref reads as null once its object is destroyed; a plain pointer
    // would dangle after the replacement below.
    const engine::Ref<engine::GameObject> loaded = world.resources().LoadTemplate("Prefabs/Guard");
    ASSERT_NE(loaded.Get(), nullptr);
    engine::TreeLoader loader(world, world.resources(), "Prefabs/Guard built in code");
    engine::GameObject* built = loader.BuildRoot(engine::Json::parse(R"({"name": "Decoy"})"));
    // Finish completes the build and reports whether it succeeded, so it comes before the tree is
    // handed over as a template.
    ASSERT_TRUE(loader.Finish());

    world.resources().AddTemplate("Prefabs/Guard", *built);
    EXPECT_EQ(loaded.Get(), nullptr) << "the replaced template is gone";
    EXPECT_EQ(world.resources().LoadTemplate("Prefabs/Guard"), built);
    // Adding the object already stored at the path must not go through the usual replacement,
    // which would destroy the very object being added.
    world.resources().AddTemplate("Prefabs/Guard", *built);
    EXPECT_EQ(world.resources().LoadTemplate("Prefabs/Guard"), built) << "adding it again keeps it";
}
