#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/physics/collision.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::physics_detail {

class PhysicsWorld;
struct ColliderProxy;

// Turns each step's Bullet contacts into collider pairs and the pairs into enter, stay and
// exit hooks. A pair is keyed by its two colliders, the one with the lower instance id first.
// A trigger pair (either collider a trigger) exists while the two overlap; a collision pair
// while Bullet keeps contact points between them (it keeps them up to its contact breaking
// distance). Hooks go to every component of the collider's object and of its rigid body's
// object, disabled ones included. Order: trigger hooks before collision hooks, pairs in key
// order, the lower-id collider's side first.
class ContactTracker {
public:
    // Reads the contacts of the step just simulated.
    void Collect(const PhysicsWorld& world);
    // Calls the hooks of the last Collect. Hooks may create, change and destroy anything.
    void Deliver();
    // Forgets the pairs of a collider that leaves the world; they end without exit hooks.
    void Drop(const Collider& collider);
    // Forgets the collision pairs of a collider that moved to another body (or to none): the
    // contacts it still has begin anew at the next step, as fresh collisions.
    void Restart(const Collider& collider);

private:
    enum class Kind : std::uint8_t { Trigger, Collision };
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    struct Point {
        Vector3 position;
        Vector3 normal;  // toward the pair's first collider
        float separation;
    };
    struct Sample {
        int idA;
        int idB;
        Collider* a;
        Collider* b;
        bool trigger;
        Vector3 relativeVelocity;  // b's body minus a's body
        Point point;
        std::size_t order;  // the position in Bullet's list: a pair's points keep that order
    };
    struct Pair {
        int idA;
        int idB;
        Collider* a;
        Collider* b;
        Kind kind;
        Vector3 relativeVelocity;
        std::size_t firstPoint;
        std::size_t pointCount;
    };
    struct Event {
        Kind kind;
        Phase phase;
        Ref<Collider> a;
        Ref<Collider> b;
        Vector3 relativeVelocity;
        std::size_t firstPoint;
        std::size_t pointCount;
    };

    static bool Before(const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; }
    // Whether the pair touched at the last step (read before this step's pairs are grouped).
    bool TouchedAtStepStart(const ColliderProxy& a, const ColliderProxy& b) const;
    // `point.normal` points toward a.
    void AddSample(ColliderProxy& a, ColliderProxy& b, bool trigger, Point point);
    void GroupSamples();
    void Diff();
    void Push(const Pair& pair, Phase phase, bool withPoints);
    void DeliverSide(const Event& event, const Ref<Collider>& self, const Ref<Collider>& other, bool first);
    void FillRecord(const Event& event, Collider& self, Collider& other, bool first);
    void Notify(const Ref<GameObject>& object, const Event& event, const Ref<Collider>& other);

    std::vector<Sample> m_samples;
    std::vector<Point> m_points;
    std::vector<Pair> m_pairs;     // this step's, in key order
    std::vector<Pair> m_previous;  // the step before
    std::vector<Event> m_events;
    std::vector<Event> m_collisionEvents;  // kept between steps so that sorting allocates nothing
    std::vector<Ref<Component>> m_recipients;
    Collision m_record;
};

}  // namespace engine::physics_detail
