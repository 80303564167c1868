#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class TextMesh;
}

// A frame-rate counter in the 3D text of its own object: every second it shows the frames
// counted over the game time they took, with two decimals.
class FPS3D : public engine::Component {
    ENGINE_COMPONENT(FPS3D)
public:
    int count = 0;
    float elapsed = 0.0f;
    engine::Ref<engine::TextMesh> t;

    void Awake() override;
    void Update() override;
    // Shows count / elapsed and restarts both; keeps the last text when no game time passed
    // (time scale 0).
    void UpdateText();

    // "1,234.57": two decimals with group separators.
    static std::string FormatN2(double value);

private:
    engine::Routine UpdateEverySecond();
};
