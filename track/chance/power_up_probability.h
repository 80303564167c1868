#pragma once

#include <vector>

#include "engine/core/field_codec.h"
#include "foundation/keys/power_up_type.h"

// Weighted odds of the power-up kinds on a spot; a mission level keeps extra odds of its own.
class PowerUpProbability {
public:
    struct PowerUpSetting {
        PowerUpType powerUpType = PowerUpType::Board;
        float probability = 1.0f;
        bool active = false;

        static void DescribeRecord(engine::RecordBuilder<PowerUpSetting>& record) {
            record.Field("powerUpType", &PowerUpSetting::powerUpType)
                .Field("probability", &PowerUpSetting::probability)
                .Field("active", &PowerUpSetting::active);
        }
    };

    std::vector<PowerUpSetting>& probabitySetting() { return m_ProbabitySetting; }
    const std::vector<PowerUpSetting>& probabitySetting() const { return m_ProbabitySetting; }

    // Appends an inactive setting of that weight unless the type has one.
    void Add(PowerUpType type, float probability);
    // Appends a setting with the flag and weight unless the type has one (left unchanged).
    void SetActiveSpawnPowerUp(PowerUpType type, bool isActive, float chance);
    bool HasElements() const { return !m_ProbabitySetting.empty(); }
    // A weighted draw among the active settings (weights not clamped); DistanceMultiplier when
    // none is active. Uses the current world's random stream.
    PowerUpType GetPowerUpType() const;
    // The setting of the type, null when it has none.
    PowerUpSetting* Find(PowerUpType type);

    static void DescribeRecord(engine::RecordBuilder<PowerUpProbability>& record) {
        record.Field("m_ProbabitySetting", &PowerUpProbability::m_ProbabitySetting);
    }

private:
    std::vector<PowerUpSetting> m_ProbabitySetting;
};
