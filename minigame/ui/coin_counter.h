#pragma once

#include "minigame/ui/counter_label.h"

namespace Zorvik::MiniGame {

// The HUD's count of the coins of the run.
class CoinCounter : public CounterLabel {
    ENGINE_COMPONENT_NAMED(CoinCounter, "Zorvik.MiniGame.CoinCounter")
public:
    static void Describe(engine::TypeBuilder<CoinCounter>& type) { DescribeLabel(type); }

    void OnCoinsUpdated(int value) { ShowUpdate(value); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zorvik::MiniGame
