#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/ui/event_list.h"

namespace engine {
class Animator;
}
class ZorvikCharacter;

// A vehicle that waits until the runner comes within its start distance, then cruises along
// its forward axis at the runner's speed. With looping it jumps back to its start after each
// loop length, raising the loop callback, and a loop reset that finds the runner within the
// stop distance makes it brake onto its stop point along the deceleration curve.
class CruiserVehicleController : public engine::Component {
    ENGINE_COMPONENT(CruiserVehicleController)
public:
    static void Describe(engine::TypeBuilder<CruiserVehicleController>& type);

    bool isMove() const { return m_IsMove; }
    bool positionate() const { return m_Positionate; }
    bool moveCompleted() const { return m_MoveCompleted; }
    const engine::Vector3& stopPosition() const { return m_StopPosition; }
    engine::ui::EventList<>& changePositionCallback() { return m_ChangePositionCallback; }

    void Start() override;
    void FixedUpdate() override;

private:
    void Cruise(float runnerSpeed, float runnerDistance, float step);
    void Brake(float runnerSpeed, float step);

    bool m_InfiteLoop = false;
    float m_StartDistance = 0.0f;
    float m_StopDistance = 0.0f;
    float m_TravelDistance = 0.0f;
    float m_TravelChangePosition = 0.0f;
    engine::AnimationCurve m_CurveDeceleration;
    float m_DecelerationDistance = 3.0f;
    engine::ui::EventList<> m_ChangePositionCallback;
    engine::Ref<engine::Animator> m_Animator;
    std::string m_StopAnimationName;
    bool m_IsPlayAnimation = false;
    engine::Vector3 m_StartPosition{0.0f};
    engine::Vector3 m_StopPosition{0.0f};
    engine::Ref<ZorvikCharacter> m_character;
    bool m_IsMove = false;
    bool m_MoveCompleted = false;
    bool m_Positionate = false;
};
