#pragma once

#include <cstdint>

// How a street or module behaves around a jetpack flight; the spawn script drops
// DontSpawnWhileOnJetpack pieces while the runner flies.
enum class JetpackInteraction : std::int32_t {
    Normal = 0,
    OnlyJetpackLand = 1,
    NormalAndJetpackLand = 2,
    DontSpawnWhileOnJetpack = 3,
};
