#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class World;

// What runs a game: it creates the world, fills the world's engine systems for its platform
// (the random stream's seed here; audio output, input feeding and drawing in the subclass) and
// drives the world's frames. The world's systems stay reachable through it: world().physics(),
// input(), audio(), rendering(), random(), services().
class Backend {
public:
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    World& world() { return *m_world; }

    // Runs `frames` frames; returns the process exit code.
    virtual int Run(int frames) = 0;

protected:
    // A new world whose random stream starts from `seed`.
    explicit Backend(std::int32_t seed);

private:
    std::unique_ptr<World> m_world;
};

}  // namespace engine
