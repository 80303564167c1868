/*
 * Lets a placeholder object swap itself for a randomly drawn template and checks what is drawn,
 * when the swap happens and what the replacement takes over. Placeholder authors a template with a
 * replacer on it, and Live instantiates that, which may already trigger the swap. Candidates come
 * from a list of templates and from names looked up in the prefab registry reached through the
 * rules. The swap creates its instance at once, but the replaced object disappears only when the
 * frame ends, so tests step the world before checking for destruction.
 */
#include "track/obstacles/runtime_object_replacer.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "track/registry_fixture.h"

namespace {

using engine::Vector3;

class Replacers : public test::RegistryTest {
protected:
    // The defaults swap on creation, destroy the placeholder and keep its scale. With no
    // candidates given, nothing can be drawn, so a test has to name at least one template or
    // registered name to get a replacement.
    struct Authored {
        ReplaceCallback when = ReplaceCallback::WhenCreated;
        std::vector<engine::Ref<engine::GameObject>> templates{};
        std::vector<std::string> names{};
        bool destroy = true;
        bool keepScale = true;
        // While this is null, the object that carries the replacer is the one replaced.
        engine::GameObject* goToReplace = nullptr;
    };

    engine::GameObject* Template(const std::string& name) {
        engine::GameObject* object = world.CreateTemplateObject(name);
        // An unusual scale, so a test can tell the template's own scale of 5 from one taken over
        // from the placeholder.
        object->transform().SetLocalScale({5, 5, 5});
        return object;
    }

    // A placeholder template with a replacer authored so.
    engine::GameObject* Placeholder(const Authored& authored) {
        // The fields are written on the template and not on a live object: with WhenCreated the
        // swap runs during Instantiate, and values set afterwards would come too late.
        engine::GameObject* source = world.CreateTemplateObject("Placeholder");
        auto* replacer = source->AddComponent<RuntimeObjectReplacer>();
        test::SetField(*replacer, "m_replaceOn", authored.when);
        test::SetField(*replacer, "m_prefabs", authored.templates);
        test::SetField(*replacer, "m_prefabNames", authored.names);
        test::SetField(*replacer, "m_DestroyGo", authored.destroy);
        test::SetField(*replacer, "m_keepScale", authored.keepScale);
        test::SetField(*replacer, "m_GoToReplace", engine::Ref<engine::GameObject>(authored.goToReplace));
        return source;
    }

    // With the default timing the returned replacer has already done its work. It stays usable
    // until the next step, even if its object is due to be destroyed.
    RuntimeObjectReplacer* Live(const Authored& authored, engine::Transform* parent = nullptr) {
        return world.Instantiate(*Placeholder(authored), parent)->GetComponent<RuntimeObjectReplacer>();
    }

    PrefabManager* registry = MakeRegistry({});
};

// The draw treats both lists as one: indices 0 and 1 are the templates, 2 and 3 the registered
// names. For k = 2 the first name is looked up and yields N0.
TEST_F(Replacers, TheDrawRunsOverTheTemplatesThenTheNamesOfTheRegistry) {
    engine::GameObject* candidates[] = {Template("T0"), Template("T1"), Template("N0"), Template("N1")};
    registry->AllPrefabs().emplace("first name", candidates[2]);
    registry->AllPrefabs().emplace("second name", candidates[3]);
    engine::GameObject* source =
        Placeholder({.when = ReplaceCallback::WaitForCall, .templates = {candidates[0], candidates[1]}, .names = {"first name", "second name"}});
    std::set<int> drawn;
    for (int seed = 0; seed < 40; ++seed) {
        auto* replacer = world.Instantiate(*source)->GetComponent<RuntimeObjectReplacer>();
        // Seeded after Instantiate and right before the call, so the replacer's draw is the first
        // one and matches the separate generator with the same seed. The upper bound of the range
        // is exclusive.
        world.random().InitState(seed);
        const int k = engine::RandomGenerator(seed).Range(0, 4);
        drawn.insert(k);
        replacer->ReplaceObject();
        ASSERT_NE(replacer->randomObjectInstance(), nullptr) << seed;
        EXPECT_EQ(replacer->randomObjectInstance()->name(), candidates[k]->name() + "(Clone)") << "k = " << k;
    }
    // Guards the test itself: the 40 seeds must have reached all four candidates, otherwise one of
    // the lists might have gone unchecked.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Replacers, NoCandidateOrAnUnknownNameLeavesThePlaceholder) {
    const std::vector<std::string> unknown{"missing"};
    for (const auto& names : {std::vector<std::string>{}, unknown}) {
        RuntimeObjectReplacer* replacer = Live({.names = names});
        // A reference turns false once its object is destroyed. The placeholder must survive here
        // although destroying it is enabled, because no replacement was made.
        const engine::Ref<engine::GameObject> placeholder = &replacer->gameObject();
        world.Step();
        EXPECT_TRUE(placeholder) << names.size();
        EXPECT_EQ(replacer->randomObjectInstance(), nullptr);
    }
    registry->AllPrefabs().emplace("known", Template("Known"));
    // The name is registered this time, but the rules no longer lead to the registry, so the
    // lookup has nothing to search and no instance appears.
    rules->SetPrefabList(nullptr);
    RuntimeObjectReplacer* withoutRegistry = Live({.names = {"known"}});
    EXPECT_EQ(withoutRegistry->randomObjectInstance(), nullptr) << "the rules have no registry";
}

TEST_F(Replacers, TheReplacementTakesThePlaceholdersPlaceAndChildren) {
    engine::GameObject* holder = world.CreateGameObject("holder");
    holder->transform().SetPosition({0, 0, 100});
    engine::GameObject* source = Placeholder({.templates = {Template("Crate")}});
    source->transform().SetLocalPosition({1, 2, 3});
    source->transform().SetLocalEulerAngles({0, 90, 0});
    source->transform().SetLocalScale({2, 2, 2});
    source->SetLayer(10);
    source->SetTag("Hazard");
    engine::GameObject* decal = world.CreateTemplateObject("Decal");
    decal->transform().SetParent(&source->transform(), false);

    // The holder at z 100 and the local offset (1, 2, 3) put the placeholder at (1, 2, 103), and
    // the replacement must stand there under the same parent.
    engine::GameObject* placeholder = world.Instantiate(*source, &holder->transform());
    engine::GameObject* crate = placeholder->GetComponent<RuntimeObjectReplacer>()->randomObjectInstance();
    ASSERT_NE(crate, nullptr) << "replaced when created";
    EXPECT_EQ(crate->transform().parent(), &holder->transform());
    const Vector3 position = crate->transform().position();
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(position.z, 103.0f, 1e-4f);
    // The placeholder still exists at this point, so its rotation can serve as the expected value.
    EXPECT_LT(engine::Quat::Angle(crate->transform().rotation(), placeholder->transform().rotation()), 1e-3f);
    EXPECT_EQ(crate->layer(), 10);
    EXPECT_EQ(crate->tag(), "Hazard");
    // The scale is the placeholder's 2 and not the template's 5, since keeping the scale is on by
    // default.
    EXPECT_EQ(crate->transform().localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(crate->transform().childCount(), 1);
    EXPECT_EQ(crate->transform().GetChild(0)->gameObject().name(), "Decal");

    const engine::Ref<engine::GameObject> gone = placeholder;
    world.Step();
    EXPECT_FALSE(gone) << "destroyed at the end of the frame";
    EXPECT_TRUE(engine::Ref<engine::GameObject>(crate));
}

TEST_F(Replacers, WithoutKeepScaleTheTemplatesScaleStays) {
    RuntimeObjectReplacer* replacer = Live({.templates = {Template("Crate")}, .keepScale = false});
    ASSERT_NE(replacer->randomObjectInstance(), nullptr);
    EXPECT_EQ(replacer->randomObjectInstance()->transform().localScale(), Vector3(5, 5, 5));
}

TEST_F(Replacers, EachTimingReplacesAtItsMoment) {
    // The two flags say whether an instance exists right after Instantiate and after one step.
    // Creation and enabling happen inside Instantiate, the next three timings need the step, and
    // WaitForCall does nothing by itself.
    const struct {
        ReplaceCallback when;
        bool afterCreation;
        bool afterFrame;
    } cases[] = {
        {ReplaceCallback::WhenCreated, true, true},     {ReplaceCallback::WhenEnabled, true, true},
        {ReplaceCallback::WhenStarted, false, true},    {ReplaceCallback::FirstFrame, false, true},
        {ReplaceCallback::FirstPhysicsStep, false, true}, {ReplaceCallback::WaitForCall, false, false},
    };
    engine::GameObject* crate = Template("Crate");
    for (const auto& c : cases) {
        // The placeholder is kept, so the replacer can still be read after the step.
        RuntimeObjectReplacer* replacer = Live({.when = c.when, .templates = {crate}, .destroy = false});
        EXPECT_EQ(replacer->randomObjectInstance() != nullptr, c.afterCreation) << static_cast<int>(c.when);
        // Stepping by one fixed time step makes the frame long enough to contain a physics step,
        // which FirstPhysicsStep waits for.
        world.Step(world.time().fixedDeltaTime);
        EXPECT_EQ(replacer->randomObjectInstance() != nullptr, c.afterFrame) << static_cast<int>(c.when);
    }
}

TEST_F(Replacers, RepeatedReplacementsDestroyTheEarlierOne) {
    engine::GameObject* target = world.CreateGameObject("target");
    // The replacer sits on one object and replaces another that is kept, so it lives on and swaps
    // again in the next frame. The earlier instance has to go, or copies would pile up.
    RuntimeObjectReplacer* everyFrame =
        Live({.when = ReplaceCallback::FirstFrame, .templates = {Template("Crate")}, .destroy = false, .goToReplace = target});
    world.Step();
    const engine::Ref<engine::GameObject> first = everyFrame->randomObjectInstance();
    ASSERT_TRUE(first);
    world.Step();
    EXPECT_FALSE(first) << "the second frame's replacement took its place";
    EXPECT_TRUE(engine::Ref<engine::GameObject>(everyFrame->randomObjectInstance()));
    EXPECT_TRUE(engine::Ref<engine::GameObject>(target)) << "the placeholder is kept";

    RuntimeObjectReplacer* onCall = Live({.when = ReplaceCallback::WaitForCall, .templates = {Template("Cone")}, .destroy = false});
    onCall->ReplaceObject();
    const engine::Ref<engine::GameObject> earlier = onCall->randomObjectInstance();
    // Two calls without a frame between them: the first instance is given up by the second call
    // and is gone after the step.
    onCall->ReplaceObject();
    world.Step();
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(onCall->randomObjectInstance()));
}

}  // namespace
