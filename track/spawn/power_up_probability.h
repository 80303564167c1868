/*
 * Stores power-up odds as a list of records and describes their fields for the engine's record
 * code; it does no drawing itself.
 */
#pragma once

#include <vector>

#include "engine/core/field_codec.h"
#include "foundation/keys/power_up_type.h"

// Extra odds of power-ups: a weight and an on switch per power-up kind.
class PowerUpProbability {
public:
    struct PowerUpSetting {
        // A default entry is for Board with weight 1 and switched off.
        PowerUpType powerUpType = PowerUpType::Board;
        float probability = 1.0f;
        bool active = false;

        static void DescribeRecord(engine::RecordBuilder<PowerUpSetting>& record) {
            record.Field("powerUpType", &PowerUpSetting::powerUpType)
                .Field("probability", &PowerUpSetting::probability)
                .Field("active", &PowerUpSetting::active);
        }
    };

    // The reference stays tied to this object, and SetProbabitySetting replaces what it shows.
    // Nothing here merges two entries of the same kind.
    const std::vector<PowerUpSetting>& probabitySetting() const { return m_ProbabitySetting; }
    void SetProbabitySetting(std::vector<PowerUpSetting> settings) { m_ProbabitySetting = std::move(settings); }

    static void DescribeRecord(engine::RecordBuilder<PowerUpProbability>& record) {
        record.Field("m_ProbabitySetting", &PowerUpProbability::m_ProbabitySetting);
    }

private:
    std::vector<PowerUpSetting> m_ProbabitySetting;
};
