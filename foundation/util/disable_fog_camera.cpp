/*
 * Saves the fog flag before rendering and puts that saved value back, so fog already off stays
 * off.
 */
#include "foundation/util/disable_fog_camera.h"

#include "engine/rendering/render_settings.h"

void DisableFogCamera::OnPreRender() {
    m_revertFogState = engine::RenderSettings::fog();
    engine::RenderSettings::SetFog(false);
}

void DisableFogCamera::OnPostRender() { engine::RenderSettings::SetFog(m_revertFogState); }
