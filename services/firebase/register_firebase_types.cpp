/*
 * Makes three component types known to the engine's type registry, one call for each, and keeps no
 * state of its own.
 */
#include "services/firebase/register_firebase_types.h"

#include "engine/core/type_registry.h"
#include "services/firebase/firebase_cloud_messaging_manager.h"
#include "services/firebase/firebase_crashlytics_manager.h"
#include "services/firebase/firebase_manager.h"

void RegisterServicesFirebaseTypes() {
    engine::RegisterComponent<FirebaseCloudMessagingManager>();
    engine::RegisterComponent<FirebaseCrashlyticsManager>();
    engine::RegisterComponent<FirebaseManager>();
}
