#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "character/effects/lighting_configuration.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/material.h"

class ZorvikCharacter;

// Follows the runner's height in floors of kFloorHeight units and cross-fades the fog colour and
// its own copy of the scene's skybox material to the configuration of the current set for that
// floor. A floor without a configuration keeps the lighting on screen.
class SkyboxLightingController : public engine::Component {
    ENGINE_COMPONENT(SkyboxLightingController)
public:
    static constexpr float kFloorHeight = 8.0f;

    static void Describe(engine::TypeBuilder<SkyboxLightingController>& type);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Makes that set current and applies its configuration at the index applied now.
    void SetSkyboxSettingIndex(int settingIndex);
    void OnCharacterInstanceChanged(ZorvikCharacter* character);

    // The copy of the skybox material this controller changes.
    engine::Material* skybox() const { return m_skybox.get(); }
    const LightingConfiguration* appliedConfiguration() const { return m_LightingConfiguration; }
    int currentSet() const { return m_CurrentSkyboxCustomSet; }
    int currLightingConfig() const { return m_currLightingConfig; }
    float currentFloorThreshold() const { return m_currentFloorThreshold; }
    float lastFloor() const { return m_lastFloor; }

private:
    void Subscribe(bool add);
    const SkyboxCustomSet* currentSetData() const;
    void ApplyConfiguration(int index);
    engine::Routine Transition(const LightingConfiguration* target);

    std::vector<SkyboxCustomSet> m_SkyboxCustomSet;
    int m_DefaultSkyboxIndex = 0;
    int m_CurrentSkyboxCustomSet = 0;
    const LightingConfiguration* m_LightingConfiguration = nullptr;
    float m_currentFloorThreshold = 1.0f;
    float m_lastFloor = 999.0f;
    int m_currLightingConfig = 0;
    engine::Coroutine m_transition;
    engine::Ref<ZorvikCharacter> m_character;
    std::unique_ptr<engine::Material> m_skybox;
    engine::Material* m_sceneSkybox = nullptr;  // the shared one the copy replaced
};
