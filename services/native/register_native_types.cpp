/*
 * Enters the component types of the native services in the engine's type registry, one call per
 * type.
 */
#include "services/native/register_native_types.h"

#include "engine/core/type_registry.h"
#include "services/native/kx_language_native.h"
#include "services/native/kx_native_feedback.h"
#include "services/native/kx_native_language_bridge.h"
#include "services/native/kx_native_prompt_service.h"
#include "services/native/kx_native_share.h"
#include "services/native/kx_push_notification_service.h"
#include "services/native/kx_social_utils.h"
#include "services/native/native_message_receiver.h"

// A new component here needs both its header above and a line below. KxUtilsNative has no line
// because it is only a set of static functions, not a component.
void RegisterServicesNativeTypes() {
    engine::RegisterComponent<KxNativeLanguageBridge>();
    engine::RegisterComponent<KxNativeShare>();
    engine::RegisterComponent<KxNativeFeedback>();
    engine::RegisterComponent<KxLanguageNative>();
    engine::RegisterComponent<KxNativePromptService>();
    engine::RegisterComponent<KxSocialUtils>();
    engine::RegisterComponent<KxPushNotificationService>();
    engine::RegisterComponent<NativeMessageReceiver>();
}
