#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/util/game_object_chance_element.h"

namespace ZK::Utils {

// A weighted random choice among object templates, with a global chance that a draw picks
// anything at all. The cumulative weights are built on the first draw and dropped only by
// RemoveElement.
class RandomGameObjectGetter : public engine::Component {
    ENGINE_COMPONENT_NAMED(RandomGameObjectGetter, "ZK.Utils.RandomGameObjectGetter")
public:
    // A uniform number in 0..1 per call.
    using UnitRandom = std::function<float()>;

    float m_globalChance = 1.0f;
    std::vector<GameObjectChanceElement> m_elements;
    // Position of the cycling draw, shared by every instance; the first call gives 0.
    inline static int index = -1;

    static void Describe(engine::TypeBuilder<RandomGameObjectGetter>& type);

    std::vector<GameObjectChanceElement>& elements() { return m_elements; }

    // A weighted random template, null when nothing is drawn.
    engine::GameObject* GetElement();
    // The same draw as an index, -1 when nothing is drawn.
    int GetElementIndex();
    // Null when there are no elements or `index` is out of range.
    engine::GameObject* GetElement(int elementIndex) const;
    // Advances the shared index, wrapping at the element count; unchanged for an empty list.
    int GetElementIndexIncremental() const;
    // False when `elementIndex` is out of range; otherwise removes it and drops the weights.
    bool RemoveElement(int elementIndex);

    // The numbers the draws use; the engine's shared random stream when none is set.
    void SetRandomSource(UnitRandom source) { m_random = std::move(source); }

private:
    float NextUnit() const;
    void BuildChances();

    std::vector<float> m_chances;  // cumulative; empty until the first draw
    float m_maxChance = 0.0f;
    UnitRandom m_random;
};

}  // namespace ZK::Utils
