#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/bounds.h"
#include "services/crosspromotion/unscaled_collision.h"

class UnscaledPhysicsObject;

// The scene service of the unscaled physics. After Init, every m_TimeStep seconds of unscaled
// time (at most once a frame; the excess time is dropped; every frame when the step is 0 or
// less) it gathers the contacts of the registered bodies, pushes bubbles that left
// `cameraBounds` back towards their parent's origin, and reports contacts that began (Enter),
// ended (Exit) and go on (Stay, with the data of their first step). Main thread only.
class UnscaledPhysicsController : public engine::Component {
    ENGINE_COMPONENT(UnscaledPhysicsController)
public:
    // Pull back of a body outside the camera box, per unit of its local position and step.
    static constexpr float kPushBack = -0.2f;

    static void Describe(engine::TypeBuilder<UnscaledPhysicsController>& type);

    // The controller of the current world's scenes, searched for when none is cached.
    static UnscaledPhysicsController* Instance();

    void Update() override;

    // Gathered time 0, no contacts, stepping on.
    void Init();
    void AddPhysicsObject(UnscaledPhysicsObject& body);
    void RemovePhysicsObject(const UnscaledPhysicsObject& body);

    const std::vector<engine::Ref<UnscaledPhysicsObject>>& physicsObjects() const { return m_PhysicsObjects; }
    const std::vector<UnscaledCollision>& collisions() const { return m_Collisions; }
    const engine::Bounds& cameraBounds() const { return _cameraBounds; }
    void SetCameraBounds(const engine::Bounds& bounds) { _cameraBounds = bounds; }
    float timeStep() const { return m_TimeStep; }
    void SetTimeStep(const float seconds) { m_TimeStep = seconds; }
    bool isInitialized() const { return m_Initialized; }

    // One collision step, whatever the time gathered.
    void Step();

private:
    bool Inside(const engine::Vector3& position) const;
    void PushBack(const UnscaledPhysicsObject& body) const;

    float m_TimeStep = 0.05f;
    float m_ElapsedTime = 0.0f;
    std::vector<engine::Ref<UnscaledPhysicsObject>> m_PhysicsObjects;
    std::vector<UnscaledCollision> m_Collisions;
    engine::Bounds _cameraBounds{};
    bool m_Initialized = false;
    // Reused by every step.
    std::vector<UnscaledCollision> m_current;
    std::vector<UnscaledCollision> m_began;
    std::vector<UnscaledCollision> m_ended;
    std::vector<UnscaledCollision> m_continuing;
};
