#include "economy/inventory/social_login.h"

namespace ZK::Store::SocialLogin {

namespace {
Query g_query = nullptr;
}  // namespace

void SetQuery(const Query query) { g_query = query; }

bool IsActive() { return g_query && g_query(); }

}  // namespace ZK::Store::SocialLogin
