#pragma once

#include "minigame/ui/counter_label.h"

namespace Zorvik::MiniGame {

// The HUD's count of the characters in the snake.
class CharCounter : public CounterLabel {
    ENGINE_COMPONENT_NAMED(CharCounter, "Zorvik.MiniGame.CharCounter")
public:
    static void Describe(engine::TypeBuilder<CharCounter>& type) { DescribeLabel(type); }

    void OnCharUpdated(int value) { ShowUpdate(value); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zorvik::MiniGame
