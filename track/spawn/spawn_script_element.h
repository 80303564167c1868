#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "track/environment/enviroment_type.h"
#include "track/spawn/spawn_script_condition.h"

// One step of a spawn script: the types of the streets it may place and how many it lasts
// (a random count from min to max inclusive, or until its pass condition holds).
struct SpawnScriptElement {
    EnviromentType enviromentMask;  // a street fits when the mask contains its type
    int min = 0;
    int max = 0;
    bool dontSpawnObstacles = false;
    bool allowRepe = false;  // the same template may follow itself
    bool dontLoop = false;   // entered once per script instance
    bool used = false;       // a dontLoop element has been entered
    engine::Ref<SpawnScriptCondition> passOn;

    static void DescribeRecord(engine::RecordBuilder<SpawnScriptElement>& record) {
        record.Field("enviromentMask", &SpawnScriptElement::enviromentMask)
            .Field("min", &SpawnScriptElement::min)
            .Field("max", &SpawnScriptElement::max)
            .Field("dontSpawnObstacles", &SpawnScriptElement::dontSpawnObstacles)
            .Field("allowRepe", &SpawnScriptElement::allowRepe)
            .Field("dontLoop", &SpawnScriptElement::dontLoop)
            .Field("used", &SpawnScriptElement::used)
            .Field("passOn", &SpawnScriptElement::passOn);
    }
};
