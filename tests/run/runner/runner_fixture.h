/*
 * Sets up the world that the runner tests share and records what happens in it. RunnerTest
 * registers the component types and creates the path; Street then adds floor to it, and
 * SpawnRunner puts a runner on that floor from a template whose armature is swapped for a
 * recording one. AdoptRunner points runner, motor and rig at the spawned character, and Steps
 * advances the physics. EventJournal collects Messenger events by name for as long as it lives,
 * and SpeedSource supplies entries for the runner's speed chain.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "engine/resources/tree_loader.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "testing/character/recording_character_armature.h"
#include "run/register_types.h"
#include "testing/register_testing_types.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_controller.h"

namespace test {

// Records the runner's and the motor's events by name, in order, while it lives.
class EventJournal {
public:
    EventJournal() {
        using C = TovoEvent::CharacterEvents;
        Listen<engine::GameObject*>(C::Grounded, "Grounded");
        Listen<engine::GameObject*>(C::ChangedPlatform, "ChangedPlatform");
        Listen<engine::GameObject*>(C::JumpOver, "JumpOver");
        Listen<engine::GameObject*>(C::CrouchedUnder, "CrouchedUnder");
        Listen<>(C::Fall, "Fall");
        Listen<>(C::AttemptToJump, "AttemptToJump");
        Listen<>(C::Jumped, "Jumped");
        Listen<>(C::Crouched, "Crouched");
        Listen<>(C::MovedLeft, "MovedLeft");
        Listen<>(C::MovedRight, "MovedRight");
        Listen<engine::Collision>(TovoEvent::CollisionEvents::Front, "Front");
        Listen<engine::Collision>(TovoEvent::CollisionEvents::Side, "Side");
    }
    ~EventJournal() {
        // The handlers capture this, so they have to be gone before the members they write to are
        // destroyed.
        for (const auto& remove : m_cleanup) remove();
    }
    // A copy would hold the same removers, and its destructor would unsubscribe the original,
    // whose handlers write only to the original.
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    const std::vector<std::string>& events() const { return m_events; }
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& event : m_events) count += event == name ? 1 : 0;
        return count;
    }
    // Drops the names only; the last object stays as it was.
    void Clear() { m_events.clear(); }
    // The object payload of the last event with that name.
    engine::GameObject* LastObject() const { return m_lastObject; }

private:
    template <class... Args>
    void Listen(std::uint32_t id, const char* name) {
        // The address of the stored string identifies the binding and is captured by the handler,
        // so it must not change. A deque keeps references to its elements valid as it grows at the
        // end, which a vector does not.
        const std::string* key = &m_keys.emplace_back(name);
        const auto handler = Callback<Args...>::Bind(key, [this, key](const Args&... args) {
            m_events.push_back(*key);
            (Note(args), ...);
        });
        Messenger::AddListener(id, handler);
        // Keeps a copy of the very handler that was added, so that removal is asked for with the
        // same id and binding.
        m_cleanup.push_back([id, handler] { Messenger::RemoveListener(id, handler); });
    }
    void Note(engine::GameObject* object) { m_lastObject = object; }
    // Collision payloads are not kept; this overload lets the same handler template serve events
    // that carry one.
    void Note(const engine::Collision&) {}

    std::deque<std::string> m_keys;
    std::vector<std::string> m_events;
    std::vector<std::function<void()>> m_cleanup;
    // Replaced by each event that carries an object, whatever its name, and null until the first
    // one. It does not keep the object alive.
    engine::GameObject* m_lastObject = nullptr;
};

// A world with physics and a path of straight streets, and the runner template placed at the
// start of the path. Physics steps are whole frames of one fixed step each.
class RunnerTest : public ::testing::Test {
protected:
    // Must agree with the world's fixedDeltaTime, which Steps uses: at speed 10 one step is 10 *
    // 0.02 = 0.2 units.
    static constexpr float kStep = 0.02f;
    static constexpr const char* kRunnerTemplate = "Prefabs/Runner/Runner";

    RunnerTest() {
        // Registration comes before the templates are built, since their components are named by
        // type in JSON, and before Street looks up a field by name.
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        path = world.CreateGameObject("Path")->AddComponent<PathController>();
    }

    // A straight street whose floor (layer "Floor", top at y 0) reaches from x floorLeft to
    // x floorRight; lanes are 3 units apart.
    StreetController* Street(float length, float floorLeft = -4.5f, float floorRight = 4.5f) {
        engine::GameObject* object = world.CreateGameObject("street");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        // Control points at even thirds make the curve run at constant speed, so parameter and
        // distance are proportional: for length 30 they lie at z 0, 10, 20 and 30.
        curve->SetSpline(*engine::BezierSpline::Create(
            {{0, 0, 0}, {0, 0, length / 3.0f}, {0, 0, 2.0f * length / 3.0f}, {0, 0, length}}));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        const engine::FieldInfo* field =
            engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength");
        // The length is written through the registered field, and the value is boxed as a float.
        field->set(*street, std::any(length));
        // A 0.2 thick box centred at y -0.1 has its top at 0. With the default edges and length 50
        // it is 9 wide and centred at z 25, enough for lanes -1, 0 and 1.
        Box("Floor", {(floorLeft + floorRight) / 2.0f, -0.1f, length / 2.0f}, {floorRight - floorLeft, 0.2f, length},
            "Floor", &object->transform());
        path->AddToPath(street);
        return street;
    }

    engine::GameObject* Box(const std::string& name, const engine::Vector3& center, const engine::Vector3& size,
                            const char* layer = "Obstacle", engine::Transform* parent = nullptr) {
        // With a parent, center is relative to it, because the local position is set after
        // parenting; without one it is a world position.
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetLayer(engine::Layers::NameToLayer(layer));
        if (parent) object->transform().SetParent(parent, false);
        object->transform().SetLocalPosition(center);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }

    // The runner template with the recording rig standing in for its armature, built once.
    engine::GameObject* RecordingRunnerTemplate() {
        // Only a successful build is remembered; after a failure the pointer is null and the next
        // call tries again.
        if (recordingTemplate) return recordingTemplate;
        std::optional<engine::Json> json = world.resources().ReadJson(kRunnerTemplate);
        if (!json) return nullptr;
        // Looks at the root's direct children only. An armature on the root itself or deeper down
        // would keep its type, and rig would then be null.
        for (engine::Json& child : (*json)["children"]) {
            if (!child.contains("components")) continue;
            for (engine::Json& component : child["components"]) {
                if (component["type"] == "CharacterArmature") component["type"] = "RecordingCharacterArmature";
            }
        }
        engine::TreeLoader loader(world, world.resources(), "Prefabs/Runner/Runner with a recording rig");
        recordingTemplate = loader.BuildRoot(*json);
        // Finish is checked after the tree is built, and a failure there discards the result, so
        // callers see either a complete template or null.
        if (!loader.Finish()) recordingTemplate = nullptr;
        return recordingTemplate;
    }

    // The runner template (with the recording rig) at the path's start, on the floor.
    ZorvikCharacter* SpawnRunner(const engine::Vector3& position = {0, 0, 0}) {
        const engine::GameObject* source = RecordingRunnerTemplate();
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and the null check below does the leaving.
        EXPECT_NE(source, nullptr);
        if (!source) return nullptr;
        engine::GameObject* object = world.Instantiate(*source, position, engine::Quat::identity);
        // A second call adds another runner and moves the pointers to it; the earlier one stays in
        // the world until the test destroys it.
        AdoptRunner(object->GetComponent<ZorvikCharacter>());
        return runner;
    }
    // Makes `character` the runner the test drives and reads.
    void AdoptRunner(ZorvikCharacter* character) {
        // A null character clears all three pointers, and an armature that is not the recording
        // one leaves only rig null.
        runner = character;
        motor = runner ? runner->motor() : nullptr;
        rig = runner ? dynamic_cast<RecordingCharacterArmature*>(runner->armature()) : nullptr;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(world.time().fixedDeltaTime);
    }

    engine::Vector3 Position() const { return runner->transform().position(); }

    engine::World world;
    // This and the pointers below refer to objects in the world and become stale when a test
    // destroys them.
    PathController* path = nullptr;
    ZorvikCharacter* runner = nullptr;
    KinematicRigidbodyCharacterMotor* motor = nullptr;
    RecordingCharacterArmature* rig = nullptr;
    engine::GameObject* recordingTemplate = nullptr;
};

// A speed-chain entry owner: overwrites or scales the speed.
class SpeedSource : public engine::Component {
    ENGINE_COMPONENT(SpeedSource)
public:
    float value = 10.0f;
    // Ignores the speed passed in, so it cancels what earlier entries in a chain did, while Scale
    // builds on it: with value 10, a speed of 5 becomes 10 here and 50 there.
    void Overwrite(float& speed) const { speed = value; }
    void Scale(float& speed) const { speed *= value; }
    // The entry is bound to this component, which has to live as long as the entry is in use.
    SpeedMultiplierEntry OverwriteEntry() { return SpeedMultiplierEntry::Bind<&SpeedSource::Overwrite>(this); }
    SpeedMultiplierEntry ScaleEntry() { return SpeedMultiplierEntry::Bind<&SpeedSource::Scale>(this); }
};

}  // namespace test
