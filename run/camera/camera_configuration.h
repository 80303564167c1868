#pragma once

#include "engine/math/vector.h"

// One camera preset of the run camera, in the path frame (x right, y up, z along the path).
struct CameraConfiguration {
    engine::Vector3 m_targetOffset{0.0f};
    engine::Vector3 m_targetRotation{0.0f};  // x pitch, y roll, in degrees; z unused
    float m_targetFoV = 60.0f;
    float m_sideThreshold = 0.0f;
    float m_ceilThreshold = 0.0f;
    float m_heightThreshold = 0.0f;
    float m_downThreshold = 0.0f;
    float m_minSmoothTime = 0.0f;
    float m_maxSmoothTime = 2.0f;
    float m_defaultSmoothTime = 0.5f;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_targetOffset", &CameraConfiguration::m_targetOffset)
            .Field("m_targetRotation", &CameraConfiguration::m_targetRotation)
            .Field("m_targetFoV", &CameraConfiguration::m_targetFoV)
            .Field("m_sideThreshold", &CameraConfiguration::m_sideThreshold)
            .Field("m_ceilThreshold", &CameraConfiguration::m_ceilThreshold)
            .Field("m_heightThreshold", &CameraConfiguration::m_heightThreshold)
            .Field("m_downThreshold", &CameraConfiguration::m_downThreshold)
            .Field("m_minSmoothTime", &CameraConfiguration::m_minSmoothTime)
            .Field("m_maxSmoothTime", &CameraConfiguration::m_maxSmoothTime)
            .Field("m_defaultSmoothTime", &CameraConfiguration::m_defaultSmoothTime);
    }
};
