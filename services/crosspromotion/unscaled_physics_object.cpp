/*
 * Moves a body on unscaled time, finds its contacts by ray casts, and hands contact reports to
 * handlers on its object. Start registers the body with the controller and OnDestroy takes it out;
 * in between, the controller's step calls CheckCollision2D and later the SendUnscaledCollision
 * methods. Detection needs a circle on this body: a cheap box test filters the candidates, then
 * casts chosen by the target's shape supply point and normal. The collider and the handlers are
 * each looked up once and kept, so components added after that lookup are not noticed.
 */
#include "services/crosspromotion/unscaled_physics_object.h"

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/core/call_by_name.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/crosspromotion/unscaled_physics_controller.h"

namespace {
namespace T = CrossPromotionTexts;

// The 2D boxes of two colliders overlap (edges included).
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min().x <= b.max().x && b.min().x <= a.max().x && a.min().y <= b.max().y && b.min().y <= a.max().y;
}

// Tests x and y only, edges included, so depth does not matter.
bool Holds(const engine::Bounds& box, const engine::Vector3& point) {
    return point.x >= box.min().x && point.x <= box.max().x && point.y >= box.min().y && point.y <= box.max().y;
}

// The box casts, in the order they are tried.
constexpr std::array<engine::Vector2, 4> kBoxCasts{engine::Vector2(1.0f, 0.0f), engine::Vector2(0.0f, -1.0f),
                                                    engine::Vector2(-1.0f, 0.0f), engine::Vector2(0.0f, 1.0f)};
}  // namespace

void UnscaledPhysicsObject::Describe(engine::TypeBuilder<UnscaledPhysicsObject>&) {}

void UnscaledPhysicsObject::Awake() { m_Velocity = engine::Vector3(0.0f); }

// Registration waits for Start and is skipped when no controller is found;
// SetCollisionDisabled(false) can still add the body later.
void UnscaledPhysicsObject::Start() {
    m_Velocity = engine::Vector3(0.0f);
    if (UnscaledPhysicsController* const controller = UnscaledPhysicsController::Instance()) controller->AddPhysicsObject(*this);
}

void UnscaledPhysicsObject::Update() {
    const float dt = static_cast<float>(gameObject().world().time().unscaledDeltaTime);
    // Damps first, then moves with the reduced velocity: at velocity 10 and dt 0.1 the velocity
    // becomes 9 and the body moves 0.9.
    m_Velocity -= m_Velocity * dt;
    transform().SetPosition(transform().position() + m_Velocity * dt);
}

void UnscaledPhysicsObject::OnDestroy() {
    if (UnscaledPhysicsController* const controller = UnscaledPhysicsController::Instance()) controller->RemovePhysicsObject(*this);
}

engine::Collider2D* UnscaledPhysicsObject::collider() {
    // The flag, not a null m_Collider, marks the lookup as done, so a body without a collider does
    // not search again on every call.
    if (!m_colliderLooked) {
        m_Collider = GetComponent<engine::Collider2D>();
        m_colliderLooked = true;
    }
    return m_Collider.Get();
}

engine::CircleCollider2D* UnscaledPhysicsObject::circleCollider() { return dynamic_cast<engine::CircleCollider2D*>(collider()); }

void UnscaledPhysicsObject::SetCollisionDisabled(const bool value) {
    UnscaledPhysicsController* const controller = UnscaledPhysicsController::Instance();
    if (!controller) return;
    // Both branches may be repeated freely: the controller ignores a body it already knows and
    // removing an absent one does nothing.
    if (value || !gameObject().IsAlive()) {
        controller->RemovePhysicsObject(*this);
    } else {
        controller->AddPhysicsObject(*this);
    }
}

std::vector<UnscaledCollision> UnscaledPhysicsObject::CheckCollision(
    const std::span<const engine::Ref<UnscaledPhysicsObject>> allPhysicsObjects) {
    std::vector<UnscaledCollision> contacts;
    CheckCollision2D(allPhysicsObjects, contacts);
    return contacts;
}

void UnscaledPhysicsObject::CheckCollision2D(const std::span<const engine::Ref<UnscaledPhysicsObject>> allPhysicsObjects,
                                             std::vector<UnscaledCollision>& contacts) {
    const engine::CircleCollider2D* const circle = circleCollider();
    // A body without a circle detects nothing itself but can still be the target of another body's
    // check.
    if (!circle) return;
    const engine::Transform& own = circle->transform();
    // TransformPoint carries the collider's offset into world space, so the centre can differ from
    // the body's position.
    const engine::Vector3 centre = own.TransformPoint(engine::Vector3(circle->offset(), 0.0f));
    // Only the x scale counts: radius 0.5 at scale 2 gives r = 1.
    const float r = circle->radius() * own.lossyScale().x;
    const engine::Bounds ownBox = circle->bounds();
    const engine::Vector3 position = transform().position();
    for (const engine::Ref<UnscaledPhysicsObject>& candidate : allPhysicsObjects) {
        UnscaledPhysicsObject* const body = candidate.Get();
        engine::Collider2D* const target = body ? body->collider() : nullptr;
        // Skips destroyed bodies, bodies without a collider, and this body itself, which is in the
        // list too.
        if (!target || target == circle) continue;
        const engine::Bounds targetBox = target->bounds();
        // The second test keeps a target whose box contains the circle's transform position even
        // when an offset moves the circle's own box away from it.
        if (!Overlap(ownBox, targetBox) && !Holds(targetBox, own.position())) continue;
        if (!target->GetComponent<UnscaledPhysicsObject>()) continue;
        if (dynamic_cast<const engine::CircleCollider2D*>(target)) {
            const engine::Vector3 away = target->transform().position() - position;
            const float length = glm::length(away);
            // Coinciding positions give no direction, and dividing by the length would spoil the
            // ray, so the fallback contact is used.
            if (length <= kZeroLength) {
                AddFallback(*target, *body, contacts);
                continue;
            }
            const engine::Vector2 d = engine::Vector2(away / length);
            // The ray runs along the full diameter towards the target: with centre (0, 0), r = 1
            // and the target to the right, it goes from (-1, 0) to (1, 0). A miss adds no contact,
            // unlike the box case below.
            CastAt(engine::Vector2(centre) - r * d, d, 2.0f * r, *target, *body, contacts);
        } else if (dynamic_cast<const engine::BoxCollider2D*>(target)) {
            const engine::Vector2 origin = engine::Vector2(centre) - engine::Vector2(r, 0.0f);
            bool hit = false;
            for (const engine::Vector2& direction : kBoxCasts) {
                // Stops at the first direction that hits, so a box target adds one contact at
                // most.
                if ((hit = CastAt(origin, direction, 2.0f * r, *target, *body, contacts))) break;
            }
            // The boxes overlapped although no cast hit, so the pair still counts as touching.
            if (!hit) AddFallback(*target, *body, contacts);
        } else {
            AddFallback(*target, *body, contacts);
        }
    }
}

bool UnscaledPhysicsObject::CastAt(const engine::Vector2& origin, const engine::Vector2& direction, const float distance,
                                   const engine::Collider2D& target, UnscaledPhysicsObject& other,
                                   std::vector<UnscaledCollision>& contacts) {
    const engine::Physics2D& physics = gameObject().world().services().Get<engine::Physics2D>();
    // The mask has the single bit of the target's layer, for example 32 for layer 5.
    physics.RaycastAll(origin, direction, m_hits, distance, 1 << target.layer());
    for (const engine::RaycastHit2D& hit : m_hits) {
        // Other colliders on the same layer may be hit as well, so the list is searched for the
        // target itself.
        if (hit.collider != &target) continue;
        contacts.emplace_back(engine::Vector3(hit.point, 0.0f), engine::Vector3(hit.normal, 0.0f), other, *this);
        return true;
    }
    return false;
}

void UnscaledPhysicsObject::AddFallback(const engine::Collider2D& target, UnscaledPhysicsObject& other,
                                        std::vector<UnscaledCollision>& contacts) {
    // With no hit to read from, this body's position serves as the point and the target's forward
    // axis as the normal.
    contacts.emplace_back(transform().position(), target.transform().forward(), other, *this);
}

void UnscaledPhysicsObject::FindHandlers() {
    // The order must match the Report values, since the index here is the one Deliver uses to pick
    // the handler list.
    const std::array<std::string_view, 3> names{T::kOnUnscaledCollisionEnter, T::kOnUnscaledCollisionStay,
                                                T::kOnUnscaledCollisionExit};
    for (std::size_t report = 0; report < names.size(); ++report) {
        for (const std::unique_ptr<engine::Component>& component : gameObject().components()) {
            if (const engine::MethodInfo* const method = engine::FindMethodByName(*component, names[report], 1)) {
                m_handlers[report].push_back({component.get(), method});
            }
        }
    }
    m_handlersFound = true;
}

void UnscaledPhysicsObject::Deliver(const Report report, const UnscaledCollision& contact) {
    // The search waits for the first report, so components added after Start but before that
    // report are still found.
    if (!m_handlersFound) FindHandlers();
    // The any_cast yields null while m_argument is empty; after the first report the stored
    // contact is overwritten in place.
    if (UnscaledCollision* const kept = std::any_cast<UnscaledCollision>(&m_argument)) {
        *kept = contact;
    } else {
        m_argument = contact;
    }
    const std::span<const std::any> arguments(&m_argument, 1);
    for (const Handler& handler : m_handlers[report]) {
        engine::Component* const component = handler.component.Get();
        // A handler whose component has been destroyed is skipped, and a failed call is logged
        // without stopping the remaining handlers.
        if (component && !handler.method->call(*component, arguments)) {
            engine::Log::Warning(std::string(T::kLogContactHandlerMismatch) + std::string(component->TypeName()));
        }
    }
}
