/*
 * The queue is written once, at creation; changing it later, or adding renderers below, takes
 * effect when Apply is called again.
 */
#include "minigame/effects/set_render_queue.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/rendering/mesh_renderer.h"

namespace Zorvik::MiniGame {

void SetRenderQueue::Apply() const {
    std::vector<engine::MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* const renderer : renderers) renderer->material().renderQueue = queue;
}

}  // namespace Zorvik::MiniGame
