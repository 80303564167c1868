/*
 * Holds the looks of the sky as plain data without logic of its own. A set owns a list of floor
 * records, and both types name their members to a builder through DescribeRecord, which is how
 * generic code can reach them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

// The look of one floor of the sky: the fog colour and the skybox material's target values.
// Textures are resource paths of PNG files.
struct LightingConfiguration {
    // Stored in the record itself, so a look carries its floor number whatever its place in the
    // list.
    int m_floor = 0;
    float m_floorThreshold = 1.0f;
    float m_transitionDuration = 1.0f;
    engine::Color m_fogColor = engine::Color::white();
    float _HorizonThickness = 0.0f;
    float _Blur = 0.0f;
    float _HorizonPosition = 0.0f;
    engine::Color _SkyTint = engine::Color::white();
    engine::Color _HorizonColor = engine::Color::white();
    engine::Color _GroundColor = engine::Color::white();
    std::string _FrontTex;
    std::string _BackTex;
    std::string _LeftTex;
    std::string _RightTex;
    float _TexAlpha = 1.0f;

    // A template, so one list of fields serves any builder with a chainable Field(name, member). A
    // member left out of the list stays unknown to the builder and keeps its default.
    template <class B>
    static void DescribeRecord(B& record) {
        // The strings are keys in their own right: renaming a member does not change its key, and
        // a changed key no longer matches data written under the old one.
        record.Field("m_floor", &LightingConfiguration::m_floor)
            .Field("m_floorThreshold", &LightingConfiguration::m_floorThreshold)
            .Field("m_transitionDuration", &LightingConfiguration::m_transitionDuration)
            .Field("m_fogColor", &LightingConfiguration::m_fogColor)
            .Field("_HorizonThickness", &LightingConfiguration::_HorizonThickness)
            .Field("_Blur", &LightingConfiguration::_Blur)
            .Field("_HorizonPosition", &LightingConfiguration::_HorizonPosition)
            .Field("_SkyTint", &LightingConfiguration::_SkyTint)
            .Field("_HorizonColor", &LightingConfiguration::_HorizonColor)
            .Field("_GroundColor", &LightingConfiguration::_GroundColor)
            .Field("_FrontTex", &LightingConfiguration::_FrontTex)
            .Field("_BackTex", &LightingConfiguration::_BackTex)
            .Field("_LeftTex", &LightingConfiguration::_LeftTex)
            .Field("_RightTex", &LightingConfiguration::_RightTex)
            .Field("_TexAlpha", &LightingConfiguration::_TexAlpha);
    }
};

// One set of floor looks; the skate-park bonus switches between sets.
struct SkyboxCustomSet {
    // Held by value, so copying a set copies its looks along with their path strings.
    std::vector<LightingConfiguration> lightingConfigurations;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("lightingConfigurations", &SkyboxCustomSet::lightingConfigurations);
    }
};
