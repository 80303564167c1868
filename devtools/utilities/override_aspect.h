#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class Camera;
}

// Forces the aspect ratio of the camera on its object while switched on.
class OverrideAspect : public engine::Component {
    ENGINE_COMPONENT(OverrideAspect)
public:
    static void Describe(engine::TypeBuilder<OverrideAspect>& type) {
        type.Field("desiredAspect", &OverrideAspect::desiredAspect)
            .Field("overrideEnabled", &OverrideAspect::overrideEnabled);
    }

    void Awake() override;
    void Update() override;

    float desiredAspect = 1.0f;
    bool overrideEnabled = false;

private:
    engine::Ref<engine::Camera> m_camera;
};
