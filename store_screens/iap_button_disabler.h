#pragma once

#include <string>
#include <vector>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/record_codec.h"
#include "engine/math/color.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"

// The greyed-out look of a real-money button: its buttons stop reacting, the listed graphics
// take a grey tint and material, a loading indicator shows and an effect stops. ActiveButton
// gives each graphic back exactly the colour and material InitDisabler captured.
struct IAPButtonDisabler {
    struct ColorSetting {
        engine::Ref<engine::ui::Graphic> graphic;
        engine::Color originalColor = engine::Color::white();
        // The material's name; empty for the default one.
        std::string originalMaterial;

        static void DescribeRecord(engine::RecordBuilder<ColorSetting>& record) {
            record.Field("graphic", &ColorSetting::graphic);
        }
    };

    static void DescribeRecord(engine::RecordBuilder<IAPButtonDisabler>& record) {
        record.Field("m_Settings", &IAPButtonDisabler::m_Settings)
            .Field("m_Color", &IAPButtonDisabler::m_Color)
            .Field("m_GrayMaterial", &IAPButtonDisabler::m_GrayMaterial)
            .Field("m_Button", &IAPButtonDisabler::m_Button)
            .Field("m_FeatureButton", &IAPButtonDisabler::m_FeatureButton)
            .Field("m_LoadingGo", &IAPButtonDisabler::m_LoadingGo)
            .Field("m_particles", &IAPButtonDisabler::m_particles);
    }

    // Captures every set graphic's current colour and material.
    void InitDisabler();
    void DisableButton();
    void ActiveButton();

    std::vector<ColorSetting> m_Settings;
    engine::Color m_Color = engine::Color::white();
    std::string m_GrayMaterial;
    engine::Ref<engine::ui::Button> m_Button;
    engine::Ref<engine::ui::Button> m_FeatureButton;
    engine::Ref<engine::GameObject> m_LoadingGo;
    engine::Ref<engine::ParticleSystem> m_particles;
};
