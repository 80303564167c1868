/*
 * Picks an element index with two draws, one against the global chance and one against running
 * weight totals, then resolves the index to its object. BuildChances fills the totals on demand
 * and RemoveElement empties them, so an empty m_chances means they must be rebuilt.
 */
#include "foundation/util/random_game_object_getter.h"

#include "engine/core/random.h"

namespace ZK::Utils {

void RandomGameObjectGetter::Describe(engine::TypeBuilder<RandomGameObjectGetter>& type) {
    type.Field("m_globalChance", &RandomGameObjectGetter::m_globalChance)
        .Field("m_elements", &RandomGameObjectGetter::m_elements);
}

engine::GameObject* RandomGameObjectGetter::GetElement() { return GetElement(GetElementIndex()); }

int RandomGameObjectGetter::GetElementIndex() {
    if (m_elements.empty()) return -1;
    if (NextUnit() > m_globalChance) return -1;
    if (m_chances.empty()) BuildChances();
    const float target = NextUnit() * m_maxChance;
    for (std::size_t i = 0; i < m_chances.size(); ++i) {
        // The first total that reaches the target wins. Weights 1, 3, 6 give totals 1, 4, 10; a
        // draw of 0.35 makes the target 3.5, which passes 1 and stops at 4, index 1.
        if (target <= m_chances[i]) return static_cast<int>(i);
    }
    return -1;
}

engine::GameObject* RandomGameObjectGetter::GetElement(int elementIndex) const {
    if (elementIndex < 0 || elementIndex >= static_cast<int>(m_elements.size())) return nullptr;
    return m_elements[static_cast<std::size_t>(elementIndex)].m_gameObject.Get();
}

int RandomGameObjectGetter::GetElementIndexIncremental() const {
    if (m_elements.empty()) return index;
    ++index;
    // Three elements give 0, 1, 2, 0. The test also catches an index left too high by an instance
    // with a longer list.
    if (index >= static_cast<int>(m_elements.size())) index = 0;
    return index;
}

bool RandomGameObjectGetter::RemoveElement(int elementIndex) {
    if (elementIndex < 0 || elementIndex >= static_cast<int>(m_elements.size())) return false;
    m_elements.erase(m_elements.begin() + elementIndex);
    // Totals are matched to elements by position, so the old ones would no longer line up after
    // the erase.
    m_chances.clear();
    m_maxChance = 0.0f;
    return true;
}

float RandomGameObjectGetter::NextUnit() const { return m_random ? m_random() : engine::Random::value(); }

void RandomGameObjectGetter::BuildChances() {
    float total = 0.0f;
    m_chances.reserve(m_elements.size());
    for (const GameObjectChanceElement& element : m_elements) {
        total += element.chance();
        m_chances.push_back(total);
    }
    m_maxChance = total;
}

}  // namespace ZK::Utils
