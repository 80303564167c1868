/*
 * Makes the social components known to the engine's type registry in one call, which has to run
 * before the registry can supply any of them.
 */
#include "services/social/register_social_types.h"

#include "engine/core/type_registry.h"
#include "services/social/gpgs_authentication.h"
#include "services/social/social_manager.h"
#include "services/social/tovo_facebook_manager.h"

void RegisterServicesSocialTypes() {
    engine::RegisterComponent<ZK::Facebook::TovoFacebookManager>();
    engine::RegisterComponent<ZK::GPGS::SocialManager>();
    engine::RegisterComponent<ZK::GPGS::GPGSAuthentication>();
    engine::RegisterComponent<ZK::GPGS::InstantiateICloud>();
}
