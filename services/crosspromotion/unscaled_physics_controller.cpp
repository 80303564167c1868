/*
 * Runs the collision steps of the registered bodies and turns their raw contacts into begin,
 * continue and end reports. Update gathers unscaled time and calls Step when enough has passed.
 * Step first lets each live body append its contacts, then compares them with the stored set, and
 * calls handlers only after the new set is stored. Bodies may register before Init, which leaves
 * the body list alone.
 */
#include "services/crosspromotion/unscaled_physics_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "services/crosspromotion/bubble_controller.h"
#include "services/crosspromotion/unscaled_physics_object.h"

namespace {
bool Contains(const std::vector<UnscaledCollision>& contacts, const UnscaledCollision& contact) {
    return std::find(contacts.begin(), contacts.end(), contact) != contacts.end();
}
}  // namespace

void UnscaledPhysicsController::Describe(engine::TypeBuilder<UnscaledPhysicsController>& type) {
    type.Field("m_TimeStep", &UnscaledPhysicsController::m_TimeStep);
}

UnscaledPhysicsController* UnscaledPhysicsController::Instance() { return engine::SceneService<UnscaledPhysicsController>::Find(); }

// Clearing the contacts sends no Exit; a pair still touching is reported as Enter again at the
// next step.
void UnscaledPhysicsController::Init() {
    m_ElapsedTime = 0.0f;
    m_Collisions.clear();
    m_Initialized = true;
}

// Compares addresses, so adding a known body again changes nothing and it is not stepped twice.
void UnscaledPhysicsController::AddPhysicsObject(UnscaledPhysicsObject& body) {
    const auto found = std::find_if(m_PhysicsObjects.begin(), m_PhysicsObjects.end(),
                                    [&body](const engine::Ref<UnscaledPhysicsObject>& known) { return known.Address() == &body; });
    if (found == m_PhysicsObjects.end()) m_PhysicsObjects.emplace_back(&body);
}

// Contacts of the removed body stay stored until the next step, which no longer finds them and
// reports them as ended.
void UnscaledPhysicsController::RemovePhysicsObject(const UnscaledPhysicsObject& body) {
    std::erase_if(m_PhysicsObjects, [&body](const engine::Ref<UnscaledPhysicsObject>& known) { return known.Address() == &body; });
}

void UnscaledPhysicsController::Update() {
    if (!m_Initialized) return;
    m_ElapsedTime += static_cast<float>(gameObject().world().time().unscaledDeltaTime);
    // A step of 0 or less steps every frame; nothing divides by it.
    if (m_TimeStep > 0.0f && m_ElapsedTime < m_TimeStep) return;
    // With a step of 0.05 and frames of 0.03, the second frame reaches 0.06, steps, and restarts
    // from 0 rather than 0.01.
    m_ElapsedTime = 0.0f;
    Step();
}

bool UnscaledPhysicsController::Inside(const engine::Vector3& position) const {
    // The box has no depth and the bodies share its depth: only x and y count.
    const engine::Vector3 low = _cameraBounds.min();
    const engine::Vector3 high = _cameraBounds.max();
    return position.x >= low.x && position.x <= high.x && position.y >= low.y && position.y <= high.y;
}

void UnscaledPhysicsController::PushBack(const UnscaledPhysicsObject& body) const {
    BubbleController* const bubble = body.GetComponent<BubbleController>();
    if (!bubble) return;
    const float scale = transform().lossyScale().x;
    // At local position (10, 0, 0) and scale 1 the velocity passed on is lower by 2 in x, so the
    // pull grows with the distance.
    bubble->SetVelocity(bubble->velocity() + body.transform().localPosition() * kPushBack * scale);
}

void UnscaledPhysicsController::Step() {
    // Contacts of this step, body by body in registration order.
    m_current.clear();
    for (std::size_t index = 0; index < m_PhysicsObjects.size(); ++index) {
        UnscaledPhysicsObject* const body = m_PhysicsObjects[index].Get();
        if (!body) continue;
        const bool inside = Inside(body->transform().position());
        // Two touching circles can each detect the other, which gives two contacts with swapped
        // roles and a report to each body.
        body->CheckCollision2D(m_PhysicsObjects, m_current);
        if (!inside) PushBack(*body);
    }
    // Compare with the last step's; the stored continuing contacts keep their first data.
    m_began.clear();
    m_ended.clear();
    m_continuing.clear();
    for (const UnscaledCollision& contact : m_current) {
        if (!Contains(m_Collisions, contact)) m_began.push_back(contact);
    }
    for (const UnscaledCollision& contact : m_Collisions) {
        (Contains(m_current, contact) ? m_continuing : m_ended).push_back(contact);
    }
    // Copied, not moved, because the Stay reports below still read m_continuing.
    m_Collisions = m_continuing;
    m_Collisions.insert(m_Collisions.end(), m_began.begin(), m_began.end());
    // Reports: Enter, then Exit, then Stay; a destroyed receiver is skipped.
    for (const UnscaledCollision& contact : m_began) {
        if (UnscaledPhysicsObject* const body = contact.thisObject()) body->SendUnscaledCollisionEnter(contact);
    }
    for (const UnscaledCollision& contact : m_ended) {
        if (UnscaledPhysicsObject* const body = contact.thisObject()) body->SendUnscaledCollisionExit(contact);
    }
    for (const UnscaledCollision& contact : m_continuing) {
        if (UnscaledPhysicsObject* const body = contact.thisObject()) body->SendUnscaledCollisionStay(contact);
    }
}
