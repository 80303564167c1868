#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_system.h"

namespace engine {

class Camera;
class World;

// Renders the enabled cameras of a world in its render phase, in the order they were enabled.
// One instance serves every world; a world gets it as a system when its first camera is
// enabled.
class CameraRenderSystem : public WorldSystem {
public:
    static CameraRenderSystem& Instance();

    void Add(Camera& camera);
    void Remove(const Camera& camera);
    Camera* FirstTagged(const World& world, std::string_view tag) const;
    // The enabled cameras of every world, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return m_cameras; }

    // Renders the cameras of the world being stepped.
    void Render() override;

private:
    std::vector<Camera*> m_cameras;      // enabled, across worlds
    std::vector<Ref<Camera>> m_frame;    // this frame's cameras; reused
};

}  // namespace engine
