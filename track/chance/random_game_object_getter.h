#pragma once

#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "foundation/util/game_object_chance_element.h"

namespace Chance {

// A weighted choice among object templates kept inside its owner (a jetpack line's closing
// pickup, a mission station's prize), with a global chance that a draw picks anything at all.
// The cumulative weights are built on the first draw and dropped only by RemoveElement.
// Draws use the current world's random stream.
class RandomGameObjectGetter {
public:
    using GameObjectChanceElement = ZK::Utils::GameObjectChanceElement;

    float m_globalChance = 1.0f;
    std::vector<GameObjectChanceElement> m_elements;

    std::vector<GameObjectChanceElement>& elements() { return m_elements; }
    const std::vector<GameObjectChanceElement>& elements() const { return m_elements; }

    // A weighted random template, null when nothing is drawn.
    engine::GameObject* GetElement();
    // The same draw as an index, -1 when nothing is drawn.
    int GetElementIndex();
    // The weighted choice alone, without the global chance: -1 only for an empty list.
    int GetWeightedElementIndex();
    // Null when `index` is not a position in the list.
    engine::GameObject* GetElement(int index) const;
    // False when `index` is not a position in the list; otherwise removes it and drops the cache.
    bool RemoveElement(int index);

    static void DescribeRecord(engine::RecordBuilder<RandomGameObjectGetter>& record) {
        record.Field("m_globalChance", &RandomGameObjectGetter::m_globalChance)
            .Field("m_elements", &RandomGameObjectGetter::m_elements);
    }

private:
    void BuildChances();

    std::vector<float> m_chances;  // cumulative; empty until the first draw
    float m_maxChance = 0.0f;
};

}  // namespace Chance
