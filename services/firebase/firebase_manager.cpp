/*
 * Passes the start callback on to the remote-configuration manager; without such a manager the
 * callback is never called.
 */
#include "services/firebase/firebase_manager.h"

#include <utility>

#include "services/remote_config/firebase_remote_config_manager.h"

void FirebaseManager::Initialize(std::function<void()> callback) {
    if (FirebaseRemoteConfigManager* manager = FirebaseRemoteConfigManager::Instance()) {
        manager->Initialize(std::move(callback));
    }
}
