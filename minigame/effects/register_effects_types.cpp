/*
 * Makes the effect components known to the engine by listing them one by one, so a new effect
 * class has to be added here by hand.
 */
#include "minigame/effects/register_effects_types.h"

#include "engine/core/type_registry.h"
#include "minigame/effects/blob_shadow_controller.h"
#include "minigame/effects/fade_and_destroy_self.h"
#include "minigame/effects/fall_to_ground_level.h"
#include "minigame/effects/get_on_floor_level.h"
#include "minigame/effects/lightning_fade_out.h"
#include "minigame/effects/set_render_queue.h"
#include "minigame/effects/unscaled_particle_system.h"

void RegisterMinigameEffectsTypes() {
    using namespace Zorvik::MiniGame;
    engine::RegisterComponent<SetRenderQueue>();
    engine::RegisterComponent<UnscaledParticleSystem>();
    engine::RegisterComponent<FadeAndDestroySelf>();
    engine::RegisterComponent<LightningFadeOut>();
    engine::RegisterComponent<GetOnFloorLevel>();
    engine::RegisterComponent<FallToGroundLevel>();
    // Its Start adds a SetRenderQueue to the shadow it creates, a type registered above.
    engine::RegisterComponent<BlobShadowController>();
}
