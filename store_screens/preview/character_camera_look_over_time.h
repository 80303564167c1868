#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace ZK::GUI {

// Makes a preview character glance at the camera now and then through the head-look component
// of its object: away for one drawn pause, towards for one drawn look, for as long as it lives.
class CharacterCameraLookOverTime : public engine::Component {
    ENGINE_COMPONENT_NAMED(CharacterCameraLookOverTime, "ZK.GUI.CharacterCameraLookOverTime")
public:
    static void Describe(engine::TypeBuilder<CharacterCameraLookOverTime>& type);

    // Draws the look and pause durations once (the world's random stream), then starts the
    // glances, beginning with the turn away. Nothing without a head-look component.
    void LookOverTime(float lookTimeMin, float lookTimeMax, float notLookTimeMin, float notLookTimeMax,
                      float interpolation);

    float lookTime() const { return m_lookTime; }
    float notLookTime() const { return m_notLookTime; }

private:
    engine::Routine Glances(float interpolation);

    float m_lookTime = 0.0f;
    float m_notLookTime = 0.0f;
};

}  // namespace ZK::GUI
