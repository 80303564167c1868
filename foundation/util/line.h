#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// Two points kept as data for editor tools; no behaviour.
class Line : public engine::Component {
    ENGINE_COMPONENT(Line)
public:
    engine::Vector3 p0{0.0f};
    engine::Vector3 p1{0.0f};

    static void Describe(engine::TypeBuilder<Line>& type) { type.Field("p0", &Line::p0).Field("p1", &Line::p1); }
};
