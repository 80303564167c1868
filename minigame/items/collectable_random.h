/*
 * Carries one registered enum value on a template object, so the payout kind is set as data, not
 * in code.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "minigame/items/collectable_type.h"

namespace Zorvik::MiniGame {

// Marks a random-collectable template with what it pays.
class CollectableRandom : public engine::Component {
    ENGINE_COMPONENT_NAMED(CollectableRandom, "Zorvik.MiniGame.CollectableRandom")
public:
    static void Describe(engine::TypeBuilder<CollectableRandom>& type) {
        type.Field("collectableType", &CollectableRandom::collectableType);
    }

    // A template whose data leaves the field unset stands for premiumCoin.
    CollectableType collectableType = CollectableType::premiumCoin;
};

}  // namespace Zorvik::MiniGame
