#pragma once

#include <string_view>

#include "engine/core/transform.h"

namespace ZK::Attachment {

// The first transform named `name` (ordinal) among the active ones under `root`, itself first,
// then its descendants depth first in child order; switched-off subtrees are skipped. Null
// when none.
engine::Transform* FindActiveTransform(engine::Transform& root, std::string_view name);

}  // namespace ZK::Attachment
