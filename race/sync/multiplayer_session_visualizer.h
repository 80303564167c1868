#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// A developer aid: the current session's game state and players over the whole screen.
class MultiplayerSessionVisualizer : public engine::Component {
    ENGINE_COMPONENT(MultiplayerSessionVisualizer)
public:
    // The height the label size is scaled against.
    static constexpr int kScreenHeight = 1280;
    static constexpr int kBaseFontSize = 16;

    static void Describe(engine::TypeBuilder<MultiplayerSessionVisualizer>& type);

    void OnDebugGui(engine::DebugGui& gui) override;
};
