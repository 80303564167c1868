#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

// The scene's smoke curtain, which hides a runner being put back on the track: each play shows
// a copy of the smoke template at a point for a while.
class SmokeCurtain : public engine::Component {
    ENGINE_COMPONENT(SmokeCurtain)
public:
    static constexpr double kSmokeSeconds = 2.0;

    // The scene's curtain: the cached one, else the first in the scene, else a new one.
    static SmokeCurtain& Instance();

    // Loads the smoke template; without one, Play shows nothing.
    void Awake() override;
    // A copy of the smoke at the world position, destroyed after kSmokeSeconds.
    void Play(const engine::Vector3& position) const;

private:
    const engine::GameObject* m_template = nullptr;
};
