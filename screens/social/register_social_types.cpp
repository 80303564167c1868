/*
 * Registers the social popup and its four pages with the engine, one call per type, so a further
 * component of this folder needs its own line here.
 */
#include "screens/social/register_social_types.h"

#include "engine/core/type_registry.h"
#include "screens/social/gui_connect_levels.h"
#include "screens/social/gui_connect_main.h"
#include "screens/social/gui_connected.h"
#include "screens/social/gui_facebook.h"
#include "screens/social/gui_share_feed.h"

void RegisterScreensSocialTypes() {
    engine::RegisterComponent<ZK::UI::GUIFacebook>();
    engine::RegisterComponent<ZK::UI::GUIConnectLevels>();
    engine::RegisterComponent<ZK::UI::GUIConnectMain>();
    engine::RegisterComponent<ZK::UI::GUIConnected>();
    engine::RegisterComponent<ZK::UI::GUIShareFeed>();
}
