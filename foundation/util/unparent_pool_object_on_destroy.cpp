#include "foundation/util/unparent_pool_object_on_destroy.h"

#include <vector>

#include "engine/core/world.h"
#include "foundation/util/pool_object.h"

void UnparentPoolObjectOnDestroy::OnDisable() {
    if (!BeingDestroyed() || gameObject().world().quitting()) return;
    std::vector<PoolObject*> pooled;
    gameObject().GetComponentsInChildren(pooled, true);
    for (PoolObject* poolObject : pooled) {
        poolObject->ResetParent();
        poolObject->SetIsActive(false);
    }
}

bool UnparentPoolObjectOnDestroy::BeingDestroyed() const {
    for (const engine::Transform* node = &transform(); node; node = node->parent()) {
        if (node->gameObject().isBeingDestroyed()) return true;
    }
    return false;
}
