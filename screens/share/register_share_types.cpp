/*
 * Registers the component types of sharing with the engine in one call: the camera that renders
 * the picture, UIShareManager, the share popup with its endless and race pages, and the image
 * popup that sends the picture out.
 */
#include "screens/share/register_share_types.h"

#include "engine/core/type_registry.h"
#include "screens/share/camera_share.h"
#include "screens/share/gui_image_save.h"
#include "screens/share/gui_share_endless.h"
#include "screens/share/gui_share_multiplayer.h"
#include "screens/share/gui_share_screen.h"
#include "screens/share/ui_share_manager.h"

void RegisterScreensShareTypes() {
    engine::RegisterComponent<CameraShare>();
    engine::RegisterComponent<UIShareManager>();
    engine::RegisterComponent<ZK::UI::GUIShareEndless>();
    engine::RegisterComponent<ZK::UI::GUIShareMultiplayer>();
    engine::RegisterComponent<ZK::UI::GUI_ShareScreen>();
    engine::RegisterComponent<ZK::UI::GUI_imageSave>();
}
