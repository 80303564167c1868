#include "screens/register_types.h"

#include "engine/core/type_registry.h"
#include "screens/share/prefabs_list_share.h"

void RegisterScreensTypes() { engine::RegisterComponent<PrefabsListShare>(); }
