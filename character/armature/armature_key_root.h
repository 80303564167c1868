#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace ZK {

// A body-part root of a model: the key attachments of that part ask for, and the object under
// which they hang.
struct ArmatureKeyRoot {
    std::string keyName;
    engine::Ref<engine::GameObject> root;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("keyName", &ArmatureKeyRoot::keyName).Field("root", &ArmatureKeyRoot::root);
    }
};

}  // namespace ZK
