#include "foundation/register_types.h"

#include "engine/core/type_registry.h"
#include "foundation/util/global_pool.h"
#include "foundation/util/pool_object.h"
#include "foundation/util/unparent_pool_object_on_destroy.h"

void RegisterFoundationTypes() {
    engine::RegisterComponent<PoolObject>();
    engine::RegisterComponent<GlobalPool>();
    engine::RegisterComponent<UnparentPoolObjectOnDestroy>();
}
