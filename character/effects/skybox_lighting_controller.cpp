/*
 * Blends fog and skybox towards the lighting configured for the floor the runner is on. Awake
 * installs a private skybox material and applies the default set; after that FixedUpdate watches
 * the runner's height and picks a configuration when the floor changes. Both routes end in
 * ApplyConfiguration, which replaces a running fade with a new one, and the Transition coroutine
 * then writes the blended values frame by frame.
 */
#include "character/effects/skybox_lighting_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/color_codec.h"
#include "engine/core/record_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/rendering/render_settings.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

namespace {

constexpr std::string_view kHorizonThickness = "_HorizonThickness";
constexpr std::string_view kBlur = "_Blur";
constexpr std::string_view kHorizonPosition = "_HorizonPosition";
constexpr std::string_view kSkyTint = "_SkyTint";
constexpr std::string_view kHorizonColor = "_HorizonColor";
constexpr std::string_view kGroundColor = "_GroundColor";
constexpr std::string_view kFrontTex = "_FrontTex";
constexpr std::string_view kBackTex = "_BackTex";
constexpr std::string_view kLeftTex = "_LeftTex";
constexpr std::string_view kRightTex = "_RightTex";
constexpr std::string_view kTexAlpha = "_TexAlpha";

}  // namespace

void SkyboxLightingController::Describe(engine::TypeBuilder<SkyboxLightingController>& type) {
    type.Field("m_SkyboxCustomSet", &SkyboxLightingController::m_SkyboxCustomSet)
        .Field("m_DefaultSkyboxIndex", &SkyboxLightingController::m_DefaultSkyboxIndex);
}

void SkyboxLightingController::Awake() {
    Subscribe(true);
    // Takes a runner that exists already; otherwise FixedUpdate does nothing until the change
    // event delivers one.
    if (const GameRules* const rules = GameRules::current()) m_character = rules->character();
    // Changes go to a copy: the shared material stays as authored.
    m_sceneSkybox = engine::RenderSettings::skybox();
    // Without a scene skybox an empty material is used, so Transition can dereference m_skybox
    // unchecked. This has to come before the default set is applied, which starts a transition.
    m_skybox = m_sceneSkybox ? m_sceneSkybox->Clone() : std::make_unique<engine::Material>();
    engine::RenderSettings::SetSkybox(m_skybox.get());
    SetSkyboxSettingIndex(m_DefaultSkyboxIndex);
}

void SkyboxLightingController::OnDestroy() {
    Subscribe(false);
    // Hands the scene's material back before the copy is freed with this component, but leaves a
    // skybox that something else has installed meanwhile.
    if (engine::RenderSettings::skybox() == m_skybox.get()) engine::RenderSettings::SetSkybox(m_sceneSkybox);
}

void SkyboxLightingController::Subscribe(const bool add) {
    Messenger::SetListening(add, TovoEvent::GameStateEvents::CharacterInstanceChanged,
                            Callback<ZorvikCharacter*>::Bind<&SkyboxLightingController::OnCharacterInstanceChanged>(this));
}

void SkyboxLightingController::OnCharacterInstanceChanged(ZorvikCharacter* character) { m_character = character; }

const SkyboxCustomSet* SkyboxLightingController::currentSetData() const {
    const int index = m_CurrentSkyboxCustomSet;
    const bool known = index >= 0 && index < static_cast<int>(m_SkyboxCustomSet.size());
    return known ? &m_SkyboxCustomSet[static_cast<std::size_t>(index)] : nullptr;
}

void SkyboxLightingController::SetSkyboxSettingIndex(const int settingIndex) {
    m_CurrentSkyboxCustomSet = settingIndex;
    // The index carries over between sets: with configuration 2 applied, the new set's
    // configuration 2 follows. If the new set has no such index, the lighting stays as it is.
    ApplyConfiguration(m_currLightingConfig);
}

void SkyboxLightingController::FixedUpdate() {
    const ZorvikCharacter* const runner = m_character.Get();
    if (!runner) return;
    // The threshold moves the boundary down: with a threshold of 1, a height of 7.2 gives 8.2 / 8,
    // floor 1, while 6.9 gives 7.9 / 8, floor 0. Heights below -1 give negative floors.
    const float floor = std::floor((runner->transform().position().y + m_currentFloorThreshold) / kFloorHeight);
    if (floor == m_lastFloor) return;
    // Stored before the search, so a floor without a configuration is searched once, not on every
    // step.
    m_lastFloor = floor;
    const SkyboxCustomSet* const set = currentSetData();
    if (!set) return;
    const std::vector<LightingConfiguration>& configurations = set->lightingConfigurations;
    // The last configuration of a floor wins.
    for (std::size_t i = configurations.size(); i-- > 0;) {
        // Both sides are whole numbers, so the exact float comparison works for ordinary floor
        // numbers.
        if (static_cast<float>(configurations[i].m_floor) == floor) {
            ApplyConfiguration(static_cast<int>(i));
            return;
        }
    }
}

void SkyboxLightingController::ApplyConfiguration(const int index) {
    const SkyboxCustomSet* const set = currentSetData();
    const bool known = set && index >= 0 && index < static_cast<int>(set->lightingConfigurations.size());
    if (!known) return;
    const LightingConfiguration* const target = &set->lightingConfigurations[static_cast<std::size_t>(index)];
    // Compares addresses, not contents. The pointer is also held by the running coroutine, so the
    // sets must not be resized or reassigned while in use.
    if (target == m_LightingConfiguration) return;
    // Two fades at once would overwrite each other's values on the same material.
    if (m_transition) StopCoroutine(m_transition);
    m_LightingConfiguration = target;
    m_currentFloorThreshold = target->m_floorThreshold;
    m_transition = StartCoroutine(Transition(target));
    m_currLightingConfig = index;
}

engine::Routine SkyboxLightingController::Transition(const LightingConfiguration* const target) {
    engine::Material& sky = *m_skybox;
    // The fade starts from what is on screen now, so one that interrupts another continues without
    // a jump.
    const engine::Color fogFrom = engine::RenderSettings::fogColor();
    const float thicknessFrom = sky.GetFloat(kHorizonThickness);
    const float blurFrom = sky.GetFloat(kBlur);
    const float positionFrom = sky.GetFloat(kHorizonPosition);
    const engine::Color tintFrom = sky.GetColor(kSkyTint);
    const engine::Color horizonFrom = sky.GetColor(kHorizonColor);
    const engine::Color groundFrom = sky.GetColor(kGroundColor);
    const float alphaFrom = sky.GetFloat(kTexAlpha);
    bool texturesSwitched = false;
    float elapsed = 0.0f;
    while (true) {
        // A duration of zero or less gives 1 at once, and the fade completes in its first pass.
        const float p = target->m_transitionDuration > 0.0f ? elapsed / target->m_transitionDuration : 1.0f;
        const float q = std::clamp(p, 0.0f, 1.0f);
        engine::RenderSettings::SetFogColor(engine::Color::Lerp(fogFrom, target->m_fogColor, q));
        sky.SetFloat(kHorizonThickness, engine::Mathf::LerpUnclamped(thicknessFrom, target->_HorizonThickness, q));
        sky.SetFloat(kBlur, engine::Mathf::LerpUnclamped(blurFrom, target->_Blur, q));
        sky.SetFloat(kHorizonPosition, engine::Mathf::LerpUnclamped(positionFrom, target->_HorizonPosition, q));
        sky.SetColor(kSkyTint, engine::Color::Lerp(tintFrom, target->_SkyTint, q));
        sky.SetColor(kHorizonColor, engine::Color::Lerp(horizonFrom, target->_HorizonColor, q));
        sky.SetColor(kGroundColor, engine::Color::Lerp(groundFrom, target->_GroundColor, q));
        if (q < 0.5f) {
            // The old textures fade out in the first half.
            sky.SetFloat(kTexAlpha, engine::Mathf::LerpUnclamped(alphaFrom, 0.0f, 2.0f * q));
        } else {
            // The swap happens once, near the point where the texture alpha reaches zero, which
            // hides the change.
            if (!texturesSwitched) {
                sky.SetTexture(kFrontTex, target->_FrontTex);
                sky.SetTexture(kBackTex, target->_BackTex);
                sky.SetTexture(kLeftTex, target->_LeftTex);
                sky.SetTexture(kRightTex, target->_RightTex);
                texturesSwitched = true;
            }
            // The new textures fade in over the second half: at p = 0.75 the alpha is half the
            // target's, at 1 all of it.
            sky.SetFloat(kTexAlpha, std::clamp(2.0f * (p - 0.5f), 0.0f, 1.0f) * target->_TexAlpha);
        }
        // Tested after the writes, so the exact target values are set before the coroutine ends.
        if (p >= 1.0f) co_return;
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
}
