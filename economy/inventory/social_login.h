#pragma once

namespace ZK::Store::SocialLogin {

// Whether the social-network login is active, as the social-network manager answers it; false
// until that manager installs its query. Gift parts of that network are hidden while it is not.
using Query = bool (*)();
void SetQuery(Query query);
bool IsActive();

}  // namespace ZK::Store::SocialLogin
