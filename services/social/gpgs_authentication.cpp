/*
 * Passes sign-in, sign-out and the signed-in check to the current games service without keeping
 * state of its own; InstantiateICloud has its world destroy it on Awake.
 */
#include "services/social/gpgs_authentication.h"

#include <utility>

#include "engine/core/world.h"
#include "platform/games/games_service.h"

namespace ZK::GPGS {

void GPGSAuthentication::Authenticate(std::function<void(bool)> callback) {
    platform::GamesService::Current().SignIn(false, std::move(callback));
}

void GPGSAuthentication::Signout() { platform::GamesService::Current().SignOut(); }

bool GPGSAuthentication::authenticated() const { return platform::GamesService::Current().signedIn(); }

void InstantiateICloud::Awake() { gameObject().world().Destroy(this); }

}  // namespace ZK::GPGS
