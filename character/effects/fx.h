#pragma once

#include <string>

#include "character/effects/effect.h"
#include "engine/core/object.h"

namespace ZK {

// A named effect of an outfit set: the name animation events use and the effect.
struct FX {
    std::string id;
    engine::Ref<Effect> effect;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("id", &FX::id).Field("effect", &FX::effect);
    }
};

}  // namespace ZK
