#pragma once

#include "run/analytics/i_race_query.h"

// The race's answers to the run reports, read from the current race rules, session and
// transport of the world it is asked in.
class RaceAnalyticsQuery final : public IRaceQuery {
public:
    RulesKind currentRulesKind() const override;
    std::string serverCountry() const override;
    int localPlace() const override;
    std::vector<MultiplayerConsumableType> localPickups() const override;
    std::int64_t roundTripTime() const override;
};
