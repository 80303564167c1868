/*
 * Flattens a world into camera passes, batches and instances that refer to each other by index.
 * Build gathers renderers, lines and particles once and orders the cameras; BuildPass then filters
 * and sorts the items for one camera, and EmitBatches appends them to the shared arrays. Items
 * point into the gathered, billboard and ribbon storage, so what they point at must stay put until
 * the pass is emitted. The result keeps raw pointers to cameras, targets and meshes and lasts
 * until the next Build.
 */
#include "engine/rendering/scene_draw_list.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"

namespace engine {

namespace {

// A primitive's enum value is its mesh id, which relies on the slots RenderAssetIds reserves. A
// mesh path takes precedence over the primitive.
int MeshIdOf(RenderAssetIds& ids, const MeshFilter& filter) {
    return filter.mesh.empty() ? static_cast<int>(filter.primitive) : ids.MeshId(filter.mesh);
}

// Run-time meshes all carry mesh id 0, so the pointers must be checked too, or they would merge
// with the primitive of that id. The queue is not compared: neighbours from different queues may
// share a batch, as instances keep their sorted order.
bool SameBatch(const DrawBatch& batch, const int mesh, const int texture, const bool transparent, const Mesh* dynamic) {
    return !batch.dynamicMesh && !dynamic && batch.mesh == mesh && batch.texture == texture &&
           batch.transparent == transparent;
}

}  // namespace

void SceneDrawList::Build(const World& world, const int screenWidth, const int screenHeight) {
    m_passes.clear();
    m_batches.clear();
    m_instances.clear();
    // Only the count is reset, and once per Build rather than per pass: ribbons of earlier passes
    // must survive until the frame is drawn.
    m_ribbonsUsed = 0;
    Gather(world);
    m_cameras.clear();
    for (const Camera* camera : world.rendering().cameras()) {
        if (camera->isActiveAndEnabled()) {
            const bool onScreen = camera->targetTexture.Get() == nullptr;
            m_cameras.push_back({onScreen, camera->depth, static_cast<int>(m_cameras.size()), camera});
        }
    }
    // Render targets first, so the screen's passes can show them; then by depth, equal depths
    // in the order they were enabled (std::sort, unlike stable_sort, allocates nothing).
    std::sort(m_cameras.begin(), m_cameras.end(), [](const Ordered& a, const Ordered& b) {
        // The sequence is unique, so ties never depend on the unstable sort. Screen cameras of
        // depth 0 and -1 and a target camera of depth 5 run as target, -1, 0.
        if (a.onScreen != b.onScreen) return !a.onScreen;
        return a.depth != b.depth ? a.depth < b.depth : a.sequence < b.sequence;
    });
    for (const Ordered& entry : m_cameras) BuildPass(*entry.camera, screenWidth, screenHeight);
}

void SceneDrawList::Gather(const World& world) {
    m_gathered.clear();
    for (const MeshRenderer* renderer : world.rendering().renderers()) {
        const GameObject& object = renderer->gameObject();
        if (!renderer->isActiveAndEnabled()) continue;
        const auto* filter = object.GetComponent<MeshFilter>();
        if (!filter) continue;
        const Mesh* const dynamic = filter->dynamicMesh();
        if (dynamic && dynamic->triangles().empty()) continue;
        const glm::mat4 model = object.transform().localToWorldMatrix();
        m_gathered.push_back({{model, renderer->drawnColor()},
                              glm::vec3(model[3]),
                              object.layer(),
                              dynamic ? 0 : MeshIdOf(m_ids, *filter),
                              m_ids.TextureId(renderer->drawnTexture()),
                              renderer->drawnTransparent(),
                              renderer->renderQueue(),
                              dynamic});
    }
    m_lines.clear();
    for (const LineRenderer* line : world.rendering().lineRenderers()) {
        // A line with fewer than two positions has no segment to draw.
        if (line->isActiveAndEnabled() && line->positionCount() >= 2) m_lines.push_back(line);
    }
    m_particles.clear();
    for (const ParticleSystem* system : world.rendering().particleSystems()) {
        if (!system->isActiveAndEnabled()) continue;
        for (const Particle& particle : system->particles()) {
            if (particle.drawnSize() > 0.0f) m_particles.push_back({particle.position, particle.drawnSize(), particle.drawnColor()});
        }
    }
}

void SceneDrawList::AddParticles(const Camera& camera, const glm::vec3& eye) {
    m_billboards.clear();
    // All squares share the camera's rotation, so they lie parallel to the view plane instead of
    // each turning towards the eye.
    const glm::mat4 facing = glm::mat4_cast(camera.transform().rotation());
    for (const Billboard& particle : m_particles) {
        const glm::mat4 model =
            glm::scale(glm::translate(glm::mat4(1.0f), particle.position) * facing, glm::vec3(particle.size));
        m_billboards.push_back({model, particle.color});
    }
    const int quad = static_cast<int>(PrimitiveType::Quad);
    // Runs only once m_billboards is full: items keep addresses of its elements, which a later
    // push_back could move. Both vectors have the same order, so one index serves them.
    for (std::size_t i = 0; i < m_billboards.size(); ++i) {
        m_items.push_back({quad, 0, true, Material::kTransparentQueue, glm::distance(eye, m_particles[i].position),
                           &m_billboards[i], nullptr});
    }
}

void SceneDrawList::AddLines(const Camera& camera, const glm::vec3& eye) {
    for (const LineRenderer* line : m_lines) {
        // Masking with 31 keeps the shift within 0 to 31. Layer 5 tests bit value 32, so a culling
        // mask of 32 shows layer 5 alone.
        if ((camera.cullingMask & (1 << (line->gameObject().layer() & 31))) == 0) continue;
        // Held by unique_ptr so that growing the vector leaves the meshes that earlier items and
        // batches point to in place.
        if (m_ribbonsUsed == m_ribbons.size()) m_ribbons.push_back(std::make_unique<Mesh>());
        Mesh& ribbon = *m_ribbons[m_ribbonsUsed++];
        m_ribbonBuilder.Build(*line, eye, ribbon);
        // One point stands for the whole ribbon when sorting: with 5 positions it is index 2.
        const glm::vec3 middle = line->WorldPosition(line->positionCount() / 2);
        m_items.push_back({0, 0, true, Material::kTransparentQueue, glm::distance(eye, middle), &m_ribbonInstance, &ribbon});
    }
}

void SceneDrawList::BuildPass(const Camera& camera, const int screenWidth, const int screenHeight) {
    const RenderTexture* const target = camera.targetTexture.Get();
    const float width = static_cast<float>(target ? target->width() : screenWidth);
    const float height = static_cast<float>(target ? target->height() : screenHeight);
    const glm::vec4& r = camera.rect;
    // The camera's rect is in fractions of the surface: (0.5, 0, 0.5, 1) on 800 x 600 gives x 400,
    // y 0, width 400, height 600.
    const Rect viewport{r.x * width, r.y * height, r.z * width, r.w * height};
    CameraPass pass;
    pass.camera = &camera;
    pass.target = target;
    // Interned like a file path, so a renderer whose texture path is this key gets the same id.
    pass.targetTexture = target ? m_ids.TextureId(target->key()) : 0;
    pass.view = camera.worldToCameraMatrix();
    // A viewport without height falls back to an aspect of 1 instead of dividing by zero.
    pass.projection =
        camera.ProjectionMatrix(camera.projectionAspect(viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f));
    pass.viewport = viewport;
    pass.clearFlags = camera.clearFlags;
    pass.background = camera.backgroundColor;
    pass.firstBatch = static_cast<int>(m_batches.size());

    const glm::vec3 eye = camera.transform().position();
    m_items.clear();
    for (const Gathered& g : m_gathered) {
        if ((camera.cullingMask & (1 << (g.layer & 31))) == 0) continue;
        m_items.push_back({g.mesh, g.texture, g.transparent, g.queue, glm::distance(eye, g.position), &g.instance,
                           g.dynamicMesh});
    }
    AddParticles(camera, eye);
    AddLines(camera, eye);
    // Opaque first, grouped by mesh and texture, each group near to far so that the depth test
    // rejects hidden fragments before they are shaded; transparent last, by queue, then far to near.
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        // Opaque items ignore the queue. For transparent ones it outranks distance, so a near item
        // of a lower queue is drawn before a far one of a higher queue.
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.transparent && a.queue != b.queue) return a.queue < b.queue;
        if (a.transparent) return a.distance > b.distance;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.distance < b.distance;
    });
    EmitBatches();
    pass.batchCount = static_cast<int>(m_batches.size()) - pass.firstBatch;
    m_passes.push_back(pass);
}

void SceneDrawList::EmitBatches() {
    const std::size_t passStart = m_batches.size();
    for (const Item& item : m_items) {
        // The passStart check stops a pass from extending the previous camera's last batch. Sorted
        // items A, A, B give batch A with first instance 0 and count 2, then B with first instance
        // 2 and count 1.
        const bool extend = m_batches.size() > passStart &&
                            SameBatch(m_batches.back(), item.mesh, item.texture, item.transparent, item.dynamicMesh);
        if (!extend) {
            m_batches.push_back({item.mesh, item.texture, item.transparent, static_cast<int>(m_instances.size()), 0,
                                 item.dynamicMesh});
        }
        m_instances.push_back(*item.source);
        ++m_batches.back().instanceCount;
    }
}

}  // namespace engine
