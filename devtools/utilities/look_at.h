#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// Points its object's up axis at a target after all movement.
class LookAt : public engine::Component {
    ENGINE_COMPONENT(LookAt)
public:
    static void Describe(engine::TypeBuilder<LookAt>& type) { type.Field("target", &LookAt::target); }

    void LateUpdate() override;

    // The unit vector from `from` to `to`; zero when they are closer than 0.00001.
    static engine::Vector3 UpTowards(const engine::Vector3& from, const engine::Vector3& to);

    engine::Ref<engine::GameObject> target;
};
