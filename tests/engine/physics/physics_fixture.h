/*
 * Shared support for the 3D physics tests: a fixture that owns a world, places colliders and
 * bodies in it and advances it, and a component that writes down the contact hooks it receives. A
 * test usually places a collider, gives its object a body or a recorder, runs some steps and then
 * reads the transforms or the journal.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace test {

// Notes every contact hook as "<Hook>:<other collider's object>", and keeps the last record.
class ContactRecorder : public engine::Component {
    ENGINE_COMPONENT(ContactRecorder)
public:
    std::vector<std::string> journal;
    // Overwritten by each collision hook, exits included. Trigger hooks leave it alone, as they
    // bring no Collision.
    engine::Collision last;
    // Written on enter only, so the record of the latest enter survives the stays and exits that
    // replace last.
    engine::Collision entered;

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        Keep("CollisionEnter", collision);
        entered = collision;
    }
    void OnCollisionStay(const engine::Collision& collision) override { Keep("CollisionStay", collision); }
    void OnCollisionExit(const engine::Collision& collision) override { Keep("CollisionExit", collision); }

    // rfind with position 0 can match only at the start of a line, and the colon ends the hook
    // name. With one "TriggerEnter:box" and two "TriggerStay:box" lines, Count("TriggerStay") is
    // 2.
    int Count(const std::string& hook) const {
        int count = 0;
        for (const std::string& line : journal) count += line.rfind(hook + ":", 0) == 0 ? 1 : 0;
        return count;
    }

private:
    // The name is copied into the line, so an entry stays readable after the other object is gone.
    void Note(const char* hook, const engine::Collider& other) {
        journal.push_back(std::string(hook) + ":" + other.gameObject().name());
    }
    void Keep(const char* hook, const engine::Collision& collision) {
        journal.push_back(std::string(hook) + ":" + collision.gameObject->name());
        last = collision;
    }
};

// A headless world with its physics and helpers to place colliders.
class PhysicsTest : public ::testing::Test {
protected:
    // The object gets its place and layer here, before the callers add a collider to it.
    engine::GameObject* Make(const std::string& name, const engine::Vector3& position, int layer = 0) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        return object;
    }
    engine::BoxCollider* Box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                             int layer = 0) {
        auto* box = Make(name, position, layer)->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    engine::SphereCollider* Sphere(const std::string& name, const engine::Vector3& position, float radius, int layer = 0) {
        auto* sphere = Make(name, position, layer)->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    // A dynamic body without gravity unless asked.
    engine::Rigidbody* Body(engine::Collider& collider, bool kinematic = false, bool gravity = false) {
        auto* body = collider.gameObject().AddComponent<engine::Rigidbody>();
        // Both flags are written each time, so a test does not depend on the component's defaults.
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(gravity);
        return body;
    }
    ContactRecorder* Record(engine::Collider& collider) { return collider.gameObject().AddComponent<ContactRecorder>(); }
    // Frames of exactly one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(world.time().fixedDeltaTime);
    }
    // Narrowed to float, the type in which the tests work out expected velocities and positions.
    float step() const { return static_cast<float>(world.time().fixedDeltaTime); }

    engine::World world;
    // Must stay below world, from which it is bound. Asking for the physics here also means that
    // it exists before a test adds its first collider.
    engine::Physics& physics = world.physics();
};

}  // namespace test
