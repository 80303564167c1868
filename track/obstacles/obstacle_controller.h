#pragma once

#include "engine/components/bezier_spline_component.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

class StreetController;

// One obstacle of an obstacle module: its coordinates in the module (lateral offset, height,
// distance along the street), the flags the run core reads when the runner touches it, and the
// line the runner is put back on after crashing on it. Anything that contacts an object with an
// ObstacleController on it or an ancestor has hit an obstacle.
class ObstacleController : public engine::Component {
    ENGINE_COMPONENT(ObstacleController)
public:
    bool adjustPosition() const { return m_adjustPosition; }
    bool adjustRotation() const { return m_adjustRotation; }
    const engine::Vector3& modulePosition() const { return m_modulePosition; }
    void SetModulePosition(const engine::Vector3& position) { m_modulePosition = position; }
    const engine::Vector3& moduleRotation() const { return m_moduleRotation; }
    void SetModuleRotation(const engine::Vector3& rotation) { m_moduleRotation = rotation; }
    // Curve parameter of the obstacle on its street, set while it is placed.
    float time() const { return m_time; }
    bool ignoreFlip() const { return m_ignoreFlip; }
    bool flipScale() const { return m_flipScale; }
    bool indestructible() const { return m_indestructible; }
    bool killOnWalkOver() const { return m_killOnWalkOver; }
    void SetKillOnWalkOver(bool kill) { m_killOnWalkOver = kill; }

    // The point of the respawn line closest to `point`; `point` itself without a line.
    engine::Vector3 GetRespawnPosition(const engine::Vector3& point) const;

    // Places and orients the obstacle from its module coordinates: on the street's curve, or
    // as local values when there is no street.
    void AdjustToModulePos(const StreetController* street);
    // The position part, whatever adjustPosition says; sets time.
    void AdjustPositionToModulePosition(const StreetController& street);
    // The rotation part; nothing when adjustRotation is false.
    void AdjustRotationToModulePosition(const StreetController& street);

    // Authoring: with true, records the present placement as module position (on the given
    // street, else the street under the obstacle); with false, nothing.
    void SetAdjustPosition(bool value, const StreetController* street);
    // Authoring: with true, records the present orientation as module rotation; sets
    // adjustRotation to the value.
    void SetAdjustRotation(bool value, const StreetController* street);
    // Authoring: re-derives the module position at the stored time and moves the obstacle there.
    void AdjustToT(const StreetController& street);
    // The authoring set-up: records the present placement and orientation.
    void Reset();

    static void Describe(engine::TypeBuilder<ObstacleController>& type);

private:
    // The street's time for the module z; 0 (logged) on a street of length 0.
    float TimeOnStreet(const StreetController& street) const;
    // The given street, else the street under the obstacle.
    const StreetController* StreetOrUnder(const StreetController* street) const;

    bool m_adjustPosition = true;
    bool m_adjustRotation = true;
    engine::Vector3 m_modulePosition{0.0f};
    engine::Vector3 m_moduleRotation{0.0f};
    float m_time = 0.0f;
    bool m_ignoreFlip = false;
    bool m_flipScale = false;
    bool m_indestructible = false;
    bool m_killOnWalkOver = false;
    engine::Ref<engine::BezierSplineComponent> m_respawnPath;
};
