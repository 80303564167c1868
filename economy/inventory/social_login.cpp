/*
 * Asks the services anew on each call, so a later installation takes effect.
 */
#include "economy/inventory/social_login.h"

#include "engine/core/world.h"

namespace ZK::Store::SocialLogin {

bool IsActive() {
    const ISocialLogin* const login = engine::Services().Find<ISocialLogin>();
    return login && login->IsActive();
}

}  // namespace ZK::Store::SocialLogin
