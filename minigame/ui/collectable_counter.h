#pragma once

#include "minigame/items/collectable_type.h"
#include "minigame/ui/counter_label.h"

namespace Zorvik::MiniGame {

// The HUD's count of one kind of collectable grabbed in the run.
class CollectableCounter : public CounterLabel {
    ENGINE_COMPONENT_NAMED(CollectableCounter, "Zorvik.MiniGame.CollectableCounter")
public:
    static void Describe(engine::TypeBuilder<CollectableCounter>& type);

    // Updates of other kinds are ignored.
    void OnCollectableUpdated(CollectableType type, int value);
    void SetCollectableType(CollectableType type) { m_collectableType = type; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    CollectableType m_collectableType = CollectableType::premiumCoin;
};

}  // namespace Zorvik::MiniGame
