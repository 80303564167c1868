/*
 * Drives trigger gates with real physics steps. A kinematic sphere is moved through a trigger box,
 * the component under test reacts to the contact, and its request travels over the static
 * Messenger back to the fixture. The fixture turns each request into a line of text, so a test can
 * compare folder, options and number of calls at once. The changer and the restorer answer the
 * first player contact and then leave their gate, while the plain trigger stays and calls back at
 * each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/event_list.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/register_types.h"
#include "track/registry_fixture.h"
#include "track/spawn/spawn_script_changer.h"
#include "track/spawn/spawn_script_restorer.h"
#include "track/spawn/spawn_trigger.h"

namespace {

using Spawner = TovoEvent::SpawnerEvents;

// Counts the calls an authored callback makes.
class HitCounter : public engine::Component {
    ENGINE_COMPONENT(HitCounter)
public:
    int hits = 0;
    void Hit() { ++hits; }
    // Makes Hit reachable by its name, which the persistent call in the last test uses as a
    // string.
    static void Describe(engine::TypeBuilder<HitCounter>& type) { type.Method("Hit", &HitCounter::Hit); }
};

// A trigger gate across a street at z 10, runners that pass through it, and the spawner
// requests the gates broadcast.
class SpawnTriggers : public ::testing::Test {
protected:
    // The types must be registered before Gate() looks one up in the type registry.
    SpawnTriggers() {
        RegisterTrackTypes();
        engine::RegisterComponent<HitCounter>();
        Messenger::AddListener(Spawner::SetRandomSpawner, OnSet());
        Messenger::AddListener(Spawner::RestorePreviousSpawner, OnRestore());
    }
    // The listeners capture this and Messenger is static, so they have to go before the fixture
    // does. OnSet() and OnRestore() build new callbacks here; what these share with the added ones
    // is the owner passed to Bind.
    ~SpawnTriggers() override {
        Messenger::RemoveListener(Spawner::SetRandomSpawner, OnSet());
        Messenger::RemoveListener(Spawner::RestorePreviousSpawner, OnRestore());
    }

    template <class T>
    T* Gate() {
        engine::GameObject* gate = world.CreateGameObject("gate");
        auto* box = gate->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // With the size below, the box spans x -3 to 3, y 0 to 2 and z 9.5 to 10.5.
        box->SetCenter({0, 1, 10});
        box->SetSize({6, 2, 1});
        return static_cast<T*>(gate->AddComponent(*engine::TypeRegistry::Instance().Get<T>()));
    }

    // A kinematic sphere with that tag, through the gate and out beyond it.
    void PassThrough(const std::string& tag) {
        engine::GameObject* runner = world.CreateGameObject("runner");
        runner->SetTag(tag);
        runner->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* body = runner->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        // With radius 0.5 the sphere spans z 4.5 to 5.5 at first, then sits inside the box at 10,
        // and is clear of it again at 15 and 30. One fixed step follows each move, so the physics
        // sees outside, inside and outside in turn.
        for (float z : {5.0f, 10.0f, 15.0f, 30.0f}) {
            body->MovePosition({0, 1, z});
            world.Step(world.time().fixedDeltaTime);
        }
        world.Destroy(runner);
        // A further step after the removal, so that the next pass starts without this runner.
        world.Step(world.time().fixedDeltaTime);
    }

    Callback<std::string, SpawnScriptReplaceOptions> OnSet() {
        return Callback<std::string, SpawnScriptReplaceOptions>::Bind(
            this, [this](const std::string& folder, SpawnScriptReplaceOptions options) {
                // The options are written as their integer: PreserveLast gives the trailing 1 that
                // the changer test expects.
                requests.push_back("set " + folder + " " + std::to_string(static_cast<int>(options)));
            });
    }
    Callback<std::string> OnRestore() {
        return Callback<std::string>::Bind(this, [this](const std::string& folder) { requests.push_back("restore " + folder); });
    }

    engine::World world;
    std::vector<std::string> requests;
};

TEST_F(SpawnTriggers, ChangerAsksOnceForThePlayerThenRemovesItself) {
    auto* changer = Gate<SpawnScriptChanger>();
    test::SetField(*changer, "m_newSpawnListFolder", std::string("SpawnScripts/Underground 1/Default"));
    test::SetField(*changer, "options", SpawnScriptReplaceOptions::PreserveLast);
    // Taken while the component still exists: after the player's pass the changer pointer is no
    // longer valid, but the gate object remains.
    engine::GameObject& gate = changer->gameObject();
    PassThrough("Untagged");
    EXPECT_TRUE(requests.empty()) << "only the tag \"Player\" counts";
    PassThrough("Player");
    EXPECT_EQ(requests, (std::vector<std::string>{"set SpawnScripts/Underground 1/Default 1"}));
    EXPECT_EQ(gate.GetComponent<SpawnScriptChanger>(), nullptr);
    PassThrough("Player");
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(SpawnTriggers, RestorerAsksOnceForThePlayerThenRemovesItself) {
    auto* restorer = Gate<SpawnScriptRestorer>();
    test::SetField(*restorer, "m_newSpawnListFolder", std::string("SpawnScripts/Default"));
    engine::GameObject& gate = restorer->gameObject();
    // The requests are compared once, after all three passes, so one entry proves both that the
    // untagged runner was ignored and that the second player found no restorer.
    PassThrough("Untagged");
    PassThrough("Player");
    PassThrough("Player");
    EXPECT_EQ(requests, (std::vector<std::string>{"restore SpawnScripts/Default"}));
    EXPECT_EQ(gate.GetComponent<SpawnScriptRestorer>(), nullptr);
}

TEST_F(SpawnTriggers, SpawnTriggerCallsBackAtEveryContactOfThePlayer) {
    auto* counter = world.CreateGameObject("counter")->AddComponent<HitCounter>();
    // The target is the object, not the component; the method is found there by name.
    engine::ui::PersistentCall call;
    call.target = &counter->gameObject();
    call.method = "Hit";
    engine::ui::EventList<> callback;
    callback.persistentCalls().push_back(call);
    test::SetField(*Gate<SpawnTrigger>(), "m_callback", callback);
    PassThrough("Untagged");
    EXPECT_EQ(counter->hits, 0);
    PassThrough("Player");
    PassThrough("Player");
    // Each pass takes several steps but counts one hit, and the trigger is still there for the
    // second pass.
    EXPECT_EQ(counter->hits, 2);
}

}  // namespace
