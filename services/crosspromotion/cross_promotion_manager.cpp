#include "services/crosspromotion/cross_promotion_manager.h"

#include "engine/core/world.h"

CrossPromotionManager* CrossPromotionManager::Instance() {
    engine::World* const world = engine::World::CurrentOrNull();
    return world ? world->services().Find<CrossPromotionManager>() : nullptr;
}
