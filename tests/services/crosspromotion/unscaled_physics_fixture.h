/*
 * Sets up a headless physics world and records the contacts its bodies report. Circle and Box each
 * make an object with a journal, a collider and a physics body, while the controller made by the
 * fixture steps them. New bodies start in the next frame, which Settle runs without letting time
 * pass. Reports then collect in each body's own journal, and Kinds condenses them to short texts
 * for comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/register_engine_types.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/crosspromotion/unscaled_collision.h"
#include "services/crosspromotion/unscaled_physics_controller.h"
#include "services/crosspromotion/unscaled_physics_object.h"
#include "services/register_types.h"

namespace test {

// Records the contact reports its object receives, in order.
class ContactJournal : public engine::Component {
    ENGINE_COMPONENT(ContactJournal)
public:
    struct Entry {
        std::string kind;
        UnscaledCollision contact;
        float collisionTime;
        std::string other;  // the other body's object name at the report, "gone" once destroyed
    };

    // The methods are registered under the names in CrossPromotionTexts, so reports sent by those
    // names reach the journal without the sender knowing its type.
    static void Describe(engine::TypeBuilder<ContactJournal>& type) {
        type.Method(std::string(CrossPromotionTexts::kOnUnscaledCollisionEnter), &ContactJournal::Enter)
            .Method(std::string(CrossPromotionTexts::kOnUnscaledCollisionStay), &ContactJournal::Stay)
            .Method(std::string(CrossPromotionTexts::kOnUnscaledCollisionExit), &ContactJournal::Exit);
    }

    void Enter(const UnscaledCollision& contact) { Record("Enter", contact); }
    void Stay(const UnscaledCollision& contact) { Record("Stay", contact); }
    void Exit(const UnscaledCollision& contact) { Record("Exit", contact); }

    // "Enter:Other" for each report, the other body's name after the colon.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Entry& entry : entries) kinds.push_back(entry.kind + ":" + entry.other);
        return kinds;
    }

    std::vector<Entry> entries;

private:
    // The name and time are read now and kept, because the other body may be destroyed before a
    // test looks. A null otherObject() is recorded as "gone", so Kinds can show "Exit:gone".
    void Record(const std::string& kind, const UnscaledCollision& contact) {
        const UnscaledPhysicsObject* const other = contact.otherObject();
        entries.push_back({kind, contact, contact.collisionTime(), other ? other->gameObject().name() : std::string("gone")});
    }
};

// A headless world with an initialised controller that steps every frame, and bodies made on
// demand, each with a contact journal.
class UnscaledPhysicsFixture : public ::testing::Test {
protected:
    // The component types, the journal included, are registered before the first AddComponent. The
    // fixture makes no camera, so the controller is given its bounds directly.
    UnscaledPhysicsFixture() {
        engine::RegisterEngineTypes();
        RegisterServicesTypes();
        engine::RegisterComponent<ContactJournal>();
        controller = world.CreateGameObject("Physics")->AddComponent<UnscaledPhysicsController>();
        controller->SetTimeStep(0.0f);
        controller->SetCameraBounds({engine::Vector3(0.0f), engine::Vector3(100.0f, 100.0f, 0.0f)});
    }

    // The journal and the collider are already on the object when the physics body is added, so
    // that component finds both in place. Box keeps the same order.
    UnscaledPhysicsObject* Circle(const std::string& name, const glm::vec3& position, const float radius, const int layer = 0) {
        engine::GameObject* const object = Object(name, position, layer);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return object->AddComponent<UnscaledPhysicsObject>();
    }
    UnscaledPhysicsObject* Box(const std::string& name, const glm::vec3& position, const glm::vec2& size, const int layer = 0) {
        engine::GameObject* const object = Object(name, position, layer);
        object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return object->AddComponent<UnscaledPhysicsObject>();
    }
    // The body has to carry a journal, as those from Circle and Box do. The reference is valid
    // only while its object lives.
    static ContactJournal& Journal(const UnscaledPhysicsObject* const body) {
        return *body->GetComponent<ContactJournal>();
    }
    // One frame that starts new bodies but takes no time.
    void Settle() { world.Step(0.0); }

    // Declared before scope, which is built from it and ends first. The controller pointer refers
    // to a component inside this world and is no use after it.
    engine::World world;
    const engine::World::Scope scope{world};
    UnscaledPhysicsController* controller = nullptr;

private:
    engine::GameObject* Object(const std::string& name, const glm::vec3& position, const int layer) {
        engine::GameObject* const object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<ContactJournal>();
        return object;
    }
};

}  // namespace test
