#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace ZK::Utils {

// One candidate of a weighted choice: an object template and its chance.
struct GameObjectChanceElement {
    engine::Ref<engine::GameObject> m_gameObject;
    float m_chance = 0.0f;

    // The chance clamped to 0..1.
    float chance() const { return engine::Mathf::Clamp01(m_chance); }

    static void DescribeRecord(engine::RecordBuilder<GameObjectChanceElement>& record) {
        record.Field("m_gameObject", &GameObjectChanceElement::m_gameObject)
            .Field("m_chance", &GameObjectChanceElement::m_chance);
    }
};

}  // namespace ZK::Utils
