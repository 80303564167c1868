/*
 * Switches a button between its normal and greyed-out look using colours and materials saved
 * beforehand. InitDisabler has to run first, while the graphics still look normal, because
 * ActiveButton writes back whatever was saved then. Unset references are skipped throughout, so a
 * button may leave any of them out.
 */
#include "store_screens/iap_button_disabler.h"

#include "engine/core/game_object.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"

namespace {

void SetReacting(const engine::Ref<engine::ui::Button>& button, const bool reacting) {
    if (engine::ui::Button* const live = button.Get()) live->SetEnabled(reacting);
}

}  // namespace

void IAPButtonDisabler::InitDisabler() {
    // Running this after DisableButton would save the grey look as the original; not running it
    // leaves white and the default material to be restored.
    for (ColorSetting& setting : m_Settings) {
        const engine::ui::Graphic* const graphic = setting.graphic.Get();
        if (!graphic) continue;
        setting.originalColor = graphic->color;
        setting.originalMaterial = graphic->material;
    }
}

void IAPButtonDisabler::DisableButton() {
    SetReacting(m_Button, false);
    SetReacting(m_FeatureButton, false);
    for (const ColorSetting& setting : m_Settings) {
        engine::ui::Graphic* const graphic = setting.graphic.Get();
        if (!graphic) continue;
        graphic->color = m_Color;
        graphic->material = m_GrayMaterial;
    }
    if (engine::GameObject* const loading = m_LoadingGo.Get()) loading->SetActive(true);
    if (engine::ParticleSystem* const particles = m_particles.Get()) particles->Stop();
}

void IAPButtonDisabler::ActiveButton() {
    SetReacting(m_Button, true);
    SetReacting(m_FeatureButton, true);
    for (const ColorSetting& setting : m_Settings) {
        engine::ui::Graphic* const graphic = setting.graphic.Get();
        if (!graphic) continue;
        graphic->color = setting.originalColor;
        graphic->material = setting.originalMaterial;
    }
    if (engine::GameObject* const loading = m_LoadingGo.Get()) loading->SetActive(false);
    // Starts the effect whether or not it was playing before DisableButton.
    if (engine::ParticleSystem* const particles = m_particles.Get()) particles->Play();
}
