#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {
class Rigidbody;
}
class ZorvikCharacter;

// A vehicle that follows a chain of authored points at the runner's speed once the runner
// comes within its start distance, tilting its body toward the side of a lane change until it
// has passed the target's lateral position. Past the last point it drops its rigid body and
// stops where it is.
class TovoControllerPath : public engine::Component {
    ENGINE_COMPONENT(TovoControllerPath)
public:
    static void Describe(engine::TypeBuilder<TovoControllerPath>& type);

    const std::vector<engine::Ref<engine::GameObject>>& points() const { return m_points; }
    void SetPoints(std::vector<engine::Ref<engine::GameObject>> points) { m_points = std::move(points); }
    const std::vector<float>& pointDistances() const { return m_pointDistances; }
    void SetPointDistances(std::vector<float> distances) { m_pointDistances = std::move(distances); }
    engine::Rigidbody* tovoRb() const { return m_tovoRb.Get(); }
    float pathDistance() const { return m_pathDistance; }
    float travelDistance() const { return m_tovoDistanceFromInitPoint; }
    bool isMove() const { return m_isMove; }
    bool isStop() const { return m_isStop; }

    // The rigid body and the runner are there and closer than the start distance.
    bool IsMoveTovo() const;

    void Start() override;
    void FixedUpdate() override;

private:
    // The segment the travelled distance lies on: its end point's index, or -1 past the chain.
    int FindTarget() const;
    void Stop();
    // Moves the body along direction, or along its own forward axis once the lane change is
    // done; returns the direction taken in the body's local axes.
    engine::Vector3 MoveTovo(const engine::Vector3& direction, const engine::Vector3& local, float runnerSpeed);
    void RotateTovo(const engine::Vector3& local);

    std::vector<engine::Ref<engine::GameObject>> m_points;
    std::vector<float> m_pointDistances;
    float m_minDistanceToMove = 0.0f;
    engine::Ref<engine::Rigidbody> m_tovoRb;
    engine::Ref<engine::GameObject> m_tovoGo;
    float m_pathDistance = 0.0f;
    float m_tovoDistanceFromInitPoint = 0.0f;
    engine::Ref<ZorvikCharacter> m_character;
    bool m_isMove = false;
    bool m_isStop = false;
    float m_lineChangeRotation = 5.0f;
    float m_speedRotation = 10.0f;
    engine::Vector3 m_targetPositionChanceLine{0.0f};
};
