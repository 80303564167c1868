#pragma once

#include <functional>

#include "engine/core/service_registry.h"

namespace platform {

// The games service (sign-in only so far). A silent sign-in shows no dialog and fails when the
// player would have to answer one. The answer comes exactly once, on the main thread.
class GamesService {
public:
    using SignInCallback = std::function<void(bool signedIn)>;

    virtual ~GamesService() = default;

    virtual void SignIn(bool silent, SignInCallback done) = 0;
    virtual bool signedIn() const = 0;

    // The installed service of the current world, else the world's own local stand-in.
    static GamesService& Current();
};

class LocalGamesService;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::GamesService> {
    using type = platform::LocalGamesService;
};
