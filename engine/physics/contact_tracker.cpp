/*
 * Collect turns the contact points Bullet holds after a step, plus the triggers crossed during it,
 * into samples, sorts and groups them into pairs, and compares those with the previous step's
 * pairs to get a list of events. Deliver later walks that list and calls the hooks for both sides
 * of each pair. Pairs hold plain pointers, so colliders leaving the world must be dropped from
 * them, while events hold Refs and can outlive a collider destroyed by a hook. The id order of the
 * pair lists is what the search, the grouping and the comparison rest on.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <iterator>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

namespace {

// A collider without a rigid body counts as standing still.
Vector3 StepVelocity(const ColliderProxy& proxy) { return proxy.body ? proxy.body->stepVelocity : Vector3(0.0f); }

}  // namespace

void ContactTracker::Collect(const PhysicsWorld& world) {
    m_samples.clear();
    btDispatcher& dispatcher = world.dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& object0 = *manifold->getBody0();
        const btCollisionObject& object1 = *manifold->getBody1();
        // Pairs switched off since Bullet made the manifold keep stale points: skip them.
        if (!world.ObjectsMayTouch(object0, object1)) continue;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold->getContactPoint(j);
            ColliderProxy* first = world.Resolve(object0, contact.m_index0);
            ColliderProxy* second = world.Resolve(object1, contact.m_index1);
            if (!first || !second || first == second || !world.MayTouch(*first, *second)) continue;
            const bool trigger = first->trigger || second->trigger;
            // Bullet also keeps points that are still slightly apart. A gap of 0.01 may hold a
            // collision pair together, but a trigger pair needs a distance of zero or less.
            if (trigger && contact.getDistance() > 0.0f) continue;
            // The position is midway between the two surface points. Bullet's normal on B points
            // toward A, here first, as AddSample expects.
            AddSample(*first, *second, trigger,
                      {(ToEngine(contact.getPositionWorldOnA()) + ToEngine(contact.getPositionWorldOnB())) * 0.5f,
                       ToEngine(contact.m_normalWorldOnB), contact.getDistance()});
        }
    }
    // A volume passed within the step counts as entered: it is left at the next step. One the
    // body touched at the step's start is only being left.
    for (const PhysicsWorld::CrossedTrigger& crossed : world.crossedTriggers()) {
        if (TouchedAtStepStart(*crossed.mover, *crossed.trigger)) continue;
        AddSample(*crossed.mover, *crossed.trigger, true, {crossed.point, crossed.normal, 0.0f});
    }
    // Grouping replaces m_pairs, so it must follow the TouchedAtStepStart calls above, which still
    // need the old list.
    GroupSamples();
    Diff();
}

bool ContactTracker::TouchedAtStepStart(const ColliderProxy& a, const ColliderProxy& b) const {
    // m_pairs still holds the last step's pairs here, in key order.
    const int idA = a.collider->GetInstanceID();
    const int idB = b.collider->GetInstanceID();
    // Before compares only the two ids, so the other fields of this search key are mere filler.
    const Pair key{std::min(idA, idB), std::max(idA, idB), nullptr, nullptr, Kind::Trigger, Vector3(0.0f), 0, 0};
    return std::binary_search(m_pairs.begin(), m_pairs.end(), key, &ContactTracker::Before);
}

// Puts the lower id first and turns the normal to match: for ids 7 and 3 the two swap and a normal
// of (0, 1, 0) becomes (0, -1, 0).
void ContactTracker::AddSample(ColliderProxy& a, ColliderProxy& b, bool trigger, Point point) {
    ColliderProxy* first = &a;
    ColliderProxy* second = &b;
    if (first->collider->GetInstanceID() > second->collider->GetInstanceID()) {
        std::swap(first, second);
        point.normal = -point.normal;
    }
    // The velocities are subtracted after the swap, so the result is the higher-id side's minus
    // the lower-id side's, whichever way round the colliders came in.
    m_samples.push_back({first->collider->GetInstanceID(), second->collider->GetInstanceID(), first->collider,
                         second->collider, trigger, StepVelocity(*second) - StepVelocity(*first), point, m_samples.size()});
}

void ContactTracker::GroupSamples() {
    // Sorted in place (a stable sort would take a buffer from the heap every step).
    std::sort(m_samples.begin(), m_samples.end(), [](const Sample& x, const Sample& y) {
        // The order field settles ties within a pair, so the unstable sort still has exactly one
        // possible result.
        if (x.idA != y.idA) return x.idA < y.idA;
        return x.idB != y.idB ? x.idB < y.idB : x.order < y.order;
    });
    // The last step's pairs become m_previous, and the older list's storage is reused for the new
    // ones.
    std::swap(m_pairs, m_previous);
    m_pairs.clear();
    m_points.clear();
    for (const Sample& sample : m_samples) {
        // Sorting made equal keys adjacent, so checking the last pair is enough. Samples (3,7),
        // (3,7), (3,9) give one pair with points 0 and 1 and another with point 2. A pair's first
        // sample sets its kind and velocity.
        if (m_pairs.empty() || m_pairs.back().idA != sample.idA || m_pairs.back().idB != sample.idB) {
            m_pairs.push_back({sample.idA, sample.idB, sample.a, sample.b, sample.trigger ? Kind::Trigger : Kind::Collision,
                               sample.relativeVelocity, m_points.size(), 0});
        }
        m_points.push_back(sample.point);
        ++m_pairs.back().pointCount;
    }
}

// Merges two lists sorted by key. With (1,2), (3,4) before and (3,4), (5,6) now, it yields exit
// for (1,2), stay for (3,4) and enter for (5,6).
void ContactTracker::Diff() {
    m_events.clear();
    std::size_t previous = 0;
    std::size_t current = 0;
    while (previous < m_previous.size() || current < m_pairs.size()) {
        const bool hasPrevious = previous < m_previous.size();
        const bool hasCurrent = current < m_pairs.size();
        if (hasPrevious && (!hasCurrent || Before(m_previous[previous], m_pairs[current]))) {
            Push(m_previous[previous++], Phase::Exit, false);
        } else if (hasCurrent && (!hasPrevious || Before(m_pairs[current], m_previous[previous]))) {
            Push(m_pairs[current++], Phase::Enter, true);
        } else if (m_previous[previous].kind == m_pairs[current].kind) {
            ++previous;
            Push(m_pairs[current++], Phase::Stay, true);
        } else {
            // The colliders still touch but the pair changed between trigger and collision, so the
            // old kind ends and the new one begins in the same step.
            Push(m_previous[previous++], Phase::Exit, false);
            Push(m_pairs[current++], Phase::Enter, true);
        }
    }
    // Trigger hooks first, each kind in key order, through a kept list instead of a partition
    // buffer from the heap.
    m_collisionEvents.clear();
    auto triggers = m_events.begin();
    for (auto event = m_events.begin(); event != m_events.end(); ++event) {
        if (event->kind != Kind::Trigger) {
            m_collisionEvents.push_back(std::move(*event));
        } else {
            // Trigger events slide down over the gaps left by collisions, and the check avoids
            // moving an event onto itself. T1 C1 T2 C2 ends as T1 T2 C1 C2.
            if (triggers != event) *triggers = std::move(*event);
            ++triggers;
        }
    }
    m_events.erase(triggers, m_events.end());
    std::move(m_collisionEvents.begin(), m_collisionEvents.end(), std::back_inserter(m_events));
}

// Exit events carry no points: their firstPoint refers to the previous step's m_points, which has
// since been refilled.
void ContactTracker::Push(const Pair& pair, Phase phase, bool withPoints) {
    m_events.push_back({pair.kind, phase, pair.a, pair.b, pair.relativeVelocity, pair.firstPoint,
                        withPoints ? pair.pointCount : 0});
}

// Both lists hold plain pointers, so neither may keep the collider. Erasing preserves the order of
// the rest, which the next search and merge need.
void ContactTracker::Drop(const Collider& collider) {
    const auto involves = [&collider](const Pair& pair) { return pair.a == &collider || pair.b == &collider; };
    std::erase_if(m_pairs, involves);
    std::erase_if(m_previous, involves);
}

void ContactTracker::Restart(const Collider& collider) {
    const auto involves = [&collider](const Pair& pair) {
        return pair.kind == Kind::Collision && (pair.a == &collider || pair.b == &collider);
    };
    // With its old pair gone, a contact found at the next step has nothing to match in Diff and
    // comes out as enter, not stay. Trigger pairs stay and carry on.
    std::erase_if(m_pairs, involves);
    std::erase_if(m_previous, involves);
}

void ContactTracker::Deliver() {
    // Hooks may lead to Drop or Restart during this loop; those touch only the pair lists, not the
    // events being walked.
    for (const Event& event : m_events) {
        DeliverSide(event, event.a, event.b, true);
        DeliverSide(event, event.b, event.a, false);
    }
}

void ContactTracker::DeliverSide(const Event& event, const Ref<Collider>& self, const Ref<Collider>& other, bool first) {
    // Checked for each side, since a hook on the first side may have destroyed either collider.
    if (!self || !other) return;
    if (event.kind == Kind::Collision) FillRecord(event, *self, *other, first);
    // The body may sit on the collider's own object; each object hears a contact once.
    Rigidbody* const body = self->attachedRigidbody();
    // Both objects are settled before any hook runs and held by Ref, because hooks on the first
    // may destroy the second or move the collider to another body.
    const Ref<GameObject> object(&self->gameObject());
    const Ref<GameObject> bodyObject(body && &body->gameObject() != object.Get() ? &body->gameObject() : nullptr);
    Notify(object, event, other);
    Notify(bodyObject, event, other);
}

void ContactTracker::FillRecord(const Event& event, Collider& self, Collider& other, bool first) {
    // Points and velocity are stored as the first collider sees them. For the second side both
    // flip, so a relative velocity of (0, -3, 0) is reported as (0, 3, 0).
    const float sign = first ? 1.0f : -1.0f;
    m_record.contacts.clear();
    for (std::size_t i = 0; i < event.pointCount; ++i) {
        const Point& point = m_points[event.firstPoint + i];
        m_record.contacts.push_back({point.position, point.normal * sign, &self, &other, point.separation});
    }
    m_record.relativeVelocity = event.relativeVelocity * sign;
    m_record.collider = &other;
    m_record.rigidbody = other.attachedRigidbody();
    m_record.gameObject = &other.gameObject();
}

void ContactTracker::Notify(const Ref<GameObject>& object, const Event& event, const Ref<Collider>& other) {
    if (!object) return;
    m_recipients.clear();
    // Hooks may add or remove components, so the loop runs over a copy of the list. A component
    // added by a hook does not hear this event on this object.
    for (const auto& component : object->components()) m_recipients.emplace_back(component.get());
    for (const Ref<Component>& recipient : m_recipients) {
        Component* const component = recipient.Get();
        // An earlier hook may have destroyed this component or the other collider; without the
        // latter there is nothing left to report.
        if (!component || !other) continue;
        GuardedHook(*component, [&] {
            if (event.kind == Kind::Trigger) {
                switch (event.phase) {
                    case Phase::Enter: component->OnTriggerEnter(*other); break;
                    case Phase::Stay: component->OnTriggerStay(*other); break;
                    case Phase::Exit: component->OnTriggerExit(*other); break;
                }
            } else {
                switch (event.phase) {
                    case Phase::Enter: component->OnCollisionEnter(m_record); break;
                    case Phase::Stay: component->OnCollisionStay(m_record); break;
                    case Phase::Exit: component->OnCollisionExit(m_record); break;
                }
            }
        });
    }
}

}  // namespace engine::physics_detail
