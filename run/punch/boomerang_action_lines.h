#pragma once

#include <vector>

#include "engine/math/vector.h"

class StreetController;

namespace engine {
class RandomGenerator;
}

// The lanes one power punch throws its projectiles down: every lane when there are enough
// projectiles, else from the street's edge inward, else the runner's lane, its neighbours in a
// random order and a far lane (at most four projectiles).
class BoomerangActionLines {
public:
    struct ProjectileLanePos {
        int current = 0;
        int right = 1;
        int farRight = 2;
        int left = -1;
        int farLeft = -2;
    };

    BoomerangActionLines(const StreetController* street, float distance, int lines);

    // The nearest lane of the current rules' runner; 0 without one.
    static int GetCurrentLine();
    void UpdateLanesPos(int charLane);
    // One world point per chosen lane, at the handler's distance.
    std::vector<engine::Vector3> SetActionLines();
    // The chosen lanes, in order, for a street of lanes minLane..maxLane.
    std::vector<int> ChooseLanes(int minLane, int maxLane, int charLane, engine::RandomGenerator& random);

    const ProjectileLanePos& lanes() const { return m_lanes; }

private:
    int FarLane(int minLane, int maxLane, engine::RandomGenerator& random) const;

    const StreetController* m_Street = nullptr;
    float m_distance = 0.0f;
    int m_lines = 0;
    ProjectileLanePos m_lanes;
};
