/*
 * Makes the preview components known to the engine's type registry, with one call per type, so a
 * further component needs its own line here.
 */
#include "store_screens/preview/register_preview_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/preview/character_camera_look_over_time.h"
#include "store_screens/preview/scale_item_center.h"
#include "store_screens/preview/ui_object_rotator.h"

void RegisterStoreScreensPreviewTypes() {
    engine::RegisterComponent<ZK::UI::UIObjectRotator>();
    engine::RegisterComponent<ZK::GUI::ScaleItemCenter>();
    engine::RegisterComponent<ZK::GUI::CharacterCameraLookOverTime>();
}
