#pragma once

#include <vector>

#include "platform/games/games_service.h"

namespace platform {

// Works offline: every sign-in succeeds (unless a test refuses them) and is answered at once;
// the requests are recorded, silent or not, so a test can read what was asked.
class LocalGamesService final : public GamesService {
public:
    void SignIn(bool silent, SignInCallback done) override;
    bool signedIn() const override { return m_signedIn; }

    void SetAccepts(const bool accepts) { m_accepts = accepts; }
    // One entry per request: whether it was silent.
    const std::vector<bool>& requests() const { return m_requests; }

private:
    bool m_accepts = true;
    bool m_signedIn = false;
    std::vector<bool> m_requests;
};

}  // namespace platform
