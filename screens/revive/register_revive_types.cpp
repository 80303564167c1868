/*
 * Registers the container and both concrete pages; their shared base AGUIRevive is named in each
 * page's Describe instead.
 */
#include "screens/revive/register_revive_types.h"

#include "engine/core/type_registry.h"
#include "screens/revive/gui_revive.h"
#include "screens/revive/gui_revive_endless.h"
#include "screens/revive/gui_revive_missions.h"

void RegisterScreensReviveTypes() {
    engine::RegisterComponent<GUIRevive>();
    engine::RegisterComponent<GUIReviveEndless>();
    engine::RegisterComponent<GUIReviveMissions>();
}
