#pragma once

#include "engine/core/record_codec.h"
#include "foundation/keys/multiplayer_consumable_type.h"

// One entry of a race place's pickup table: a kind and its relative weight in the draw.
struct PickupChanceConfig {
    MultiplayerConsumableType pickupType = MultiplayerConsumableType::None;
    float chance = 0.0f;

    static void DescribeRecord(engine::RecordBuilder<PickupChanceConfig>& record) {
        record.Field("pickupType", &PickupChanceConfig::pickupType).Field("chance", &PickupChanceConfig::chance);
    }
};
