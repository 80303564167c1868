#pragma once

#include <map>
#include <string>

#include "foundation/events/callback.h"

class ZorvikCharacter;

// Follows a headless race for the summary line: when each runner crossed the finish line, then
// each runner's place and finish time and the race's state.
class RaceSummary {
public:
    RaceSummary();
    ~RaceSummary();
    RaceSummary(const RaceSummary&) = delete;
    RaceSummary& operator=(const RaceSummary&) = delete;

    // " race=<state> map=<name> runners=<id>:<place>:<seconds>,..." in player-index order, a
    // runner that has not finished with "-" for its time; empty without a race session.
    std::string Line() const;

private:
    void OnReachedFinishLine(ZorvikCharacter* runner);

    // Seconds of game time at the crossing, by player id.
    std::map<std::string, float> m_finishTimes;
};
