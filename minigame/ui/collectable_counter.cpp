/*
 * Feeds the label from an event shared by all collectable kinds, filtering by the one kind this
 * counter holds. It listens from Awake to OnDestroy, and Start reads the quantity collected so
 * far.
 */
#include "minigame/ui/collectable_counter.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

namespace {
using Handler = Callback<CollectableType, int>;
}  // namespace

void CollectableCounter::Describe(engine::TypeBuilder<CollectableCounter>& type) {
    DescribeLabel(type);
    type.Field("m_collectableType", &CollectableCounter::m_collectableType);
}

void CollectableCounter::Awake() { Game::OnCollectableUpdated().Add(Handler::Bind<&CollectableCounter::OnCollectableUpdated>(this)); }

void CollectableCounter::OnDestroy() {
    Game::OnCollectableUpdated().Remove(Handler::Bind<&CollectableCounter::OnCollectableUpdated>(this));
}

void CollectableCounter::Start() {
    // A kind missing from the rules' list counts 0.
    const Game* const rules = gameObject().world().FindObjectOfType<Game>();
    // The kind must be set before Start runs, or the first number belongs to the previous kind.
    ShowFirst(rules ? rules->CollectedQuantity(m_collectableType) : 0);
}

void CollectableCounter::OnCollectableUpdated(const CollectableType type, const int value) {
    // With premiumCoin held, an update of premiumCoin to 3 shows 3; another kind changes neither
    // text nor animation.
    if (type == m_collectableType) ShowUpdate(value);
}

}  // namespace Zorvik::MiniGame
