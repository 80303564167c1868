/*
 * Makes one RegisterComponent call per scratch component; a component type added to this folder
 * needs its own call here.
 */
#include "screens/scratch/register_scratch_types.h"

#include "engine/core/type_registry.h"
#include "screens/scratch/brush_particles.h"
#include "screens/scratch/scratch_card.h"
#include "screens/scratch/scratch_card_controller.h"
#include "screens/scratch/ui_brush.h"

void RegisterScreensScratchTypes() {
    engine::RegisterComponent<UIBrush>();
    engine::RegisterComponent<BrushParticles>();
    engine::RegisterComponent<ScratchCard>();
    engine::RegisterComponent<ScratchCardController>();
}
