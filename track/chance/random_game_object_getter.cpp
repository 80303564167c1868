/*
 * Draws a weighted object from a list in two stages: a global chance decides whether to draw at
 * all, then cumulative weights choose the index. The sums are built when first needed and reused
 * by later draws. An index of -1 means no result, and GetElement turns it into null.
 */
#include "track/chance/random_game_object_getter.h"

#include "engine/core/random.h"

namespace Chance {

engine::GameObject* RandomGameObjectGetter::GetElement() { return GetElement(GetElementIndex()); }

int RandomGameObjectGetter::GetElementIndex() {
    if (m_elements.empty()) return -1;
    // With a global chance of 0.25 a value of 0.3 stops here, while 0.2 goes on to the weighted
    // choice, which takes a second random value.
    if (engine::Random::value() > m_globalChance) return -1;
    return GetWeightedElementIndex();
}

int RandomGameObjectGetter::GetWeightedElementIndex() {
    if (m_elements.empty()) return -1;
    if (m_chances.empty()) BuildChances();
    const float target = engine::Random::value() * m_maxChance;
    // Weights 1 and 3 are stored as 1 and 4; a value of 0.5 gives target 2, so index 1 is chosen.
    for (std::size_t i = 0; i < m_chances.size(); ++i) {
        if (target <= m_chances[i]) return static_cast<int>(i);
    }
    return -1;
}

engine::GameObject* RandomGameObjectGetter::GetElement(const int index) const {
    if (index < 0 || index >= static_cast<int>(m_elements.size())) return nullptr;
    return m_elements[static_cast<std::size_t>(index)].m_gameObject.Get();
}

bool RandomGameObjectGetter::RemoveElement(const int index) {
    if (index < 0 || index >= static_cast<int>(m_elements.size())) return false;
    m_elements.erase(m_elements.begin() + index);
    // Each sum contains the weights before it, so a removal makes the later ones stale; an empty
    // list makes the next draw rebuild them.
    m_chances.clear();
    m_maxChance = 0.0f;
    return true;
}

void RandomGameObjectGetter::BuildChances() {
    float total = 0.0f;
    m_chances.reserve(m_elements.size());
    for (const GameObjectChanceElement& element : m_elements) {
        total += element.chance();
        m_chances.push_back(total);
    }
    m_maxChance = total;
}

}  // namespace Chance
