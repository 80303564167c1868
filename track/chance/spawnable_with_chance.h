#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "track/spawners/spawnable.h"

// One candidate of a chance object spawner and its weight.
struct SpawnableWithChance {
    engine::Ref<Spawnable> spawnable;
    float spawnChance = 1.0f;

    static void DescribeRecord(engine::RecordBuilder<SpawnableWithChance>& record) {
        record.Field("spawnable", &SpawnableWithChance::spawnable).Field("spawnChance", &SpawnableWithChance::spawnChance);
    }
};
