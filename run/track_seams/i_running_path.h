#pragma once

#include "engine/math/vector.h"

// What the run code asks of the running path of the scene: directions, lane positions and the
// nearest lane at a distance along it. The track's path installs itself as the current one;
// Current() reads none while no path is there.
class IRunningPath {
public:
    // A function that returns the live path (or none); kept by the seam, set by the path.
    using Provider = IRunningPath* (*)();

    static IRunningPath* Current() { return s_provider ? s_provider() : nullptr; }
    static void SetProvider(Provider provider) { s_provider = provider; }

    virtual engine::Vector3 GetDirection(float distance) const = 0;
    virtual engine::Vector3 GetPosition(float distance, float lane, bool allowOverflow, bool trySphere) const = 0;
    virtual engine::Vector3 GetPositionLaneIndex(float distance, int lane, bool allowOverflow) const = 0;
    virtual int GetNearestLane(float worldDistance, const engine::Vector3& point) const = 0;

protected:
    ~IRunningPath() = default;

private:
    inline static Provider s_provider = nullptr;
};
