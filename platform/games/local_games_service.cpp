#include "platform/games/local_games_service.h"

#include "engine/core/world.h"

namespace platform {

GamesService& GamesService::Current() { return engine::Services().Get<GamesService>(); }

void LocalGamesService::SignIn(const bool silent, SignInCallback done) {
    m_requests.push_back(silent);
    m_signedIn = m_accepts;
    if (done) done(m_signedIn);
}

}  // namespace platform
