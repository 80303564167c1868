/*
 * Hands pooled objects back when their carrier is being destroyed; an ordinary switch-off or a
 * quitting world leaves them alone.
 */
#include "foundation/util/unparent_pool_object_on_destroy.h"

#include <vector>

#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"
#include "foundation/util/pool_object.h"

void UnparentPoolObjectOnDestroy::OnDisable() {
    if (!ExtensionMethods::BeingDestroyed(gameObject()) || gameObject().world().quitting()) return;
    std::vector<PoolObject*> pooled;
    gameObject().GetComponentsInChildren(pooled, true);
    // The list is gathered beforehand, so reparenting cannot disturb the search.
    for (PoolObject* poolObject : pooled) {
        poolObject->ResetParent();
        poolObject->SetIsActive(false);
    }
}
