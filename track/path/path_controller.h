#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "track/path/street_probe.h"

class StreetController;

// The running path of a game scene: the chain of streets appended and not yet removed, and
// the one authority that turns a global running distance into a position, a direction, a
// street and a lane, and back. Distance 0 is the start of the first street appended after the
// last Reset; streets join end to end in distance and in the world. The path owns its streets:
// it parents them under itself and destroys them when it drops them.
class PathController : public engine::Component {
    ENGINE_COMPONENT(PathController)
public:
    // The path of the current world (the last one created there); reads none once it is
    // destroyed.
    static PathController* Instance();
    static void SetInstance(PathController& path);

    float maxLength() const { return m_maxLength; }
    StreetController* lastStreet() const;

    // The first street goes to the origin facing +z, each next one to the end of the last,
    // turned to its end direction first.
    void AddToPath(StreetController* newStreet);
    // Replaces the last street; nothing on an empty path.
    void ChangeLastStreet(StreetController* newStreet);
    void Reset();
    // Drops the streets whose end lies strictly before distance.
    void DestroyBehind(float distance);

    // The street covering a distance (the later one at a boundary, the last one beyond the
    // end); none before the first street or on an empty path.
    StreetController* GetStreetAt(float distance) const;
    StreetController* GetStreetAt(int index) const;
    // The active street under a world point, by a downward ray from height 1000 on the layer
    // "Floor" (and, failing that and when asked, a sphere of radius 100 along it).
    static StreetController* GetStreetAt(const engine::Vector3& point, bool trySphere);
    // The same, kept in the probe: no cast while it holds the look-up of the same x and z and
    // no floor collider has changed since.
    static StreetController* GetStreetAt(const engine::Vector3& point, bool trySphere, StreetProbe& probe);
    int GetStreetIndex(const StreetController* street) const;
    bool IsLastStreet(const StreetController* street) const;

    // 0 beyond the end or before the start.
    float GetLocalDistance(float globalDistance) const;
    // 0 for a street that is not on the path.
    float GetGlobalDistance(const StreetController* street, float localDistance) const;
    // Of the point's closest centre-line point on the street under it; 0 when there is none.
    float GetDistance(const engine::Vector3& point) const;
    // GetDistance(point) < distance, exactly; the closest-point search is skipped when the
    // street under the point lies wholly on one side of the distance.
    bool IsDistanceBelow(const engine::Vector3& point, float distance) const;
    // The same with the street under the point kept in the probe.
    bool IsDistanceBelow(const engine::Vector3& point, float distance, StreetProbe& probe) const;
    // The closest curve parameter on the street under the point; -1 when there is none.
    static float GetLocalTimeAt(const engine::Vector3& point);
    // The closest centre-line point of the street under the point; the point itself when none.
    engine::Vector3 GetNearestPoint(const engine::Vector3& point) const;

    // Unit direction of the centre line; zero on an empty path.
    engine::Vector3 GetDirection(float distance) const;
    // The centre-line point moved `lane` world units to the right (up x direction, not
    // normalised). Beyond either end the line goes on straight with allowOverflow, or the
    // origin is used without it; without it a point off the floor is pulled back toward the
    // centre in steps of 0.1 (at most 100) until a street lies under it.
    engine::Vector3 GetPosition(float distance, float lane, bool allowOverflow, bool trySphere) const;
    // The point on lane number `lane` (lane distances of its street); no floor check.
    engine::Vector3 GetPositionLaneIndex(float distance, int lane, bool allowOverflow) const;
    // The lane nearest to a point, halves to even; 0 (logged) without a street there.
    int GetNearestLane(float worldDistance, const engine::Vector3& point) const;
    // Path distance between two street-local distances; -1 (logged) when a street is not on
    // the path.
    float GetDistanceBetween(const StreetController* street1, float point1, const StreetController* street2,
                             float point2) const;

    void Awake() override;

private:
    struct Kept {
        engine::Ref<StreetController> street;
        float length;
    };
    struct Located {
        std::size_t index;
        float local;
        float t;
    };
    // A point of the path with the direction there and the street it was taken from.
    struct Base {
        engine::Vector3 point;
        engine::Vector3 direction;
        const StreetController* street;
    };

    std::optional<Located> Locate(float distance) const;
    // Global distance of a street's start, summed as GetGlobalDistance sums it; none for a
    // street that is not on the path.
    std::optional<float> StartOf(const StreetController* street) const;
    float DistanceOn(const StreetController& street, const engine::Vector3& point, float start) const;
    bool IsDistanceBelowOn(const StreetController* street, const engine::Vector3& point, float distance) const;
    Base BasePoint(float distance, bool allowOverflow) const;
    bool Empty(const char* operation) const;
    void DestroyStreetObject(std::size_t index);

    std::vector<Kept> m_streetList;
    float m_maxLength = 0.0f;
    float m_startDistance = 0.0f;
    mutable bool m_emptyLogged = false;
};
