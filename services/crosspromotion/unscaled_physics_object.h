#pragma once

#include <any>
#include <array>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/physics/physics_2d.h"
#include "services/crosspromotion/unscaled_collision.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
struct MethodInfo;
}  // namespace engine

// A body of the cross-promotion's own physics: it damps its velocity at a rate of 1 per second
// and moves itself every frame on unscaled time, so it keeps moving while the game's time scale
// is 0. Registered with the scene's UnscaledPhysicsController, a body with a circle collider
// finds its contacts against the other registered bodies, whose 2D colliders serve as shapes.
// Main thread only.
class UnscaledPhysicsObject : public engine::Component {
    ENGINE_COMPONENT(UnscaledPhysicsObject)
public:
    // Below this length a direction counts as zero.
    static constexpr float kZeroLength = 1e-5f;

    static void Describe(engine::TypeBuilder<UnscaledPhysicsObject>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const engine::Vector3& velocity() const { return m_Velocity; }
    void SetVelocity(const engine::Vector3& velocity) { m_Velocity = velocity; }
    // The 2D collider on the body's own object, looked up once.
    engine::Collider2D* collider();
    // That collider when it is a circle, else null.
    engine::CircleCollider2D* circleCollider();

    // True (or a destroyed body) leaves contact detection, false joins it.
    void SetCollisionDisabled(bool value);

    // The contacts this body detects against the bodies; none without a circle collider.
    std::vector<UnscaledCollision> CheckCollision(std::span<const engine::Ref<UnscaledPhysicsObject>> allPhysicsObjects);
    // The same, appended to `contacts` in the order found.
    void CheckCollision2D(std::span<const engine::Ref<UnscaledPhysicsObject>> allPhysicsObjects,
                          std::vector<UnscaledCollision>& contacts);

    // The contact to every handler "OnUnscaledCollisionEnter" (Stay, Exit) on the body's object.
    // The handlers are looked up by name at the first report and kept.
    void SendUnscaledCollisionEnter(const UnscaledCollision& contact) { Deliver(kEnter, contact); }
    void SendUnscaledCollisionStay(const UnscaledCollision& contact) { Deliver(kStay, contact); }
    void SendUnscaledCollisionExit(const UnscaledCollision& contact) { Deliver(kExit, contact); }

private:
    enum Report : std::size_t { kEnter = 0, kStay = 1, kExit = 2 };
    struct Handler {
        engine::Ref<engine::Component> component;
        const engine::MethodInfo* method;
    };

    void Deliver(Report report, const UnscaledCollision& contact);
    void FindHandlers();
    // The first hit on `target` of a ray over `distance` on target's layer, as a contact.
    bool CastAt(const engine::Vector2& origin, const engine::Vector2& direction, float distance,
                const engine::Collider2D& target, UnscaledPhysicsObject& other, std::vector<UnscaledCollision>& contacts);
    void AddFallback(const engine::Collider2D& target, UnscaledPhysicsObject& other, std::vector<UnscaledCollision>& contacts);

    engine::Vector3 m_Velocity{0.0f};
    engine::Ref<engine::Collider2D> m_Collider;
    bool m_colliderLooked = false;
    std::vector<engine::RaycastHit2D> m_hits;  // reused by every cast
    std::array<std::vector<Handler>, 3> m_handlers;
    bool m_handlersFound = false;
    std::any m_argument;  // the contact handed to the handlers, reused so a report allocates nothing
};
