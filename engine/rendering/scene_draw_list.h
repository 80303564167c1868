#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/line_ribbon.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/render_asset_ids.h"
#include "engine/rendering/render_texture.h"

namespace engine {

class World;

// One drawn copy of a mesh.
struct DrawInstance {
    glm::mat4 model{1.0f};
    Color color;
};

// Instances that share a mesh, a texture and a blend mode: one instanced draw call. A mesh
// built at run time is a batch of its own, drawn with its vertex colours times the instance's.
struct DrawBatch {
    int mesh = 0;
    int texture = 0;
    bool transparent = false;
    int firstInstance = 0;
    int instanceCount = 0;
    const Mesh* dynamicMesh = nullptr;
};

// What one camera draws, in pixels of the screen or of its target (origin at the bottom left).
struct CameraPass {
    const Camera* camera = nullptr;
    // The camera's live target texture and its texture id; null and 0 for the screen.
    const RenderTexture* target = nullptr;
    int targetTexture = 0;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    Rect viewport;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background;
    int firstBatch = 0;
    int batchCount = 0;
};

// The 3D part of a frame built from a world without touching the GPU: for every enabled camera
// of the world, by depth (those with a target texture first), the mesh renderers its culling mask lets through, opaque ones
// grouped by mesh and texture, transparent ones after them by render queue, then from far to
// near; live particles are
// transparent squares turned to face the camera, lines blended ribbons facing it. Buffers are kept
// between frames, so a steady scene builds without allocating.
class SceneDrawList {
public:
    explicit SceneDrawList(RenderAssetIds& ids) : m_ids(ids) {}

    void Build(const World& world, int screenWidth, int screenHeight);

    std::span<const CameraPass> passes() const { return m_passes; }
    std::span<const DrawBatch> batches() const { return m_batches; }
    std::span<const DrawInstance> instances() const { return m_instances; }

private:
    // One enabled renderer of the world, read once per frame.
    struct Gathered {
        DrawInstance instance;
        glm::vec3 position;
        int layer;
        int mesh;
        int texture;
        bool transparent;
        int queue;
        const Mesh* dynamicMesh;
    };
    struct Item {
        int mesh;
        int texture;
        bool transparent;
        int queue;
        float distance;  // from the camera, for transparent ones
        const DrawInstance* source;
        const Mesh* dynamicMesh;
    };
    // A live particle as drawn: a square of that size facing the camera.
    struct Billboard {
        glm::vec3 position;
        float size;
        Color color;
    };
    struct Ordered {
        bool onScreen;
        float depth;
        int sequence;
        const Camera* camera;
    };
    void Gather(const World& world);
    // Every live particle of the world's enabled particle systems, as transparent squares facing the camera.
    void AddParticles(const Camera& camera, const glm::vec3& eye);
    // Every gathered line the camera's culling mask lets through, as a ribbon facing it.
    void AddLines(const Camera& camera, const glm::vec3& eye);
    void BuildPass(const Camera& camera, int screenWidth, int screenHeight);
    void EmitBatches();

    RenderAssetIds& m_ids;
    std::vector<Ordered> m_cameras;
    std::vector<Gathered> m_gathered;
    std::vector<Billboard> m_particles;
    std::vector<DrawInstance> m_billboards;  // this pass's particles
    std::vector<const LineRenderer*> m_lines;
    // Ribbons of this frame's passes, kept across frames; the first m_ribbonsUsed are live.
    std::vector<std::unique_ptr<Mesh>> m_ribbons;
    std::size_t m_ribbonsUsed = 0;
    LineRibbonBuilder m_ribbonBuilder;
    const DrawInstance m_ribbonInstance{glm::mat4(1.0f), Color::white()};
    std::vector<Item> m_items;
    std::vector<CameraPass> m_passes;
    std::vector<DrawBatch> m_batches;
    std::vector<DrawInstance> m_instances;
};

}  // namespace engine
