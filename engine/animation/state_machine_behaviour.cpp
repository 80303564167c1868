/*
 * Keeps one process-wide table from type name to behaviour factory, which registration fills and
 * lookups by name read.
 */
#include "engine/animation/state_machine_behaviour.h"

#include <utility>

namespace engine {

StateMachineBehaviourTypes& StateMachineBehaviourTypes::Instance() {
    static StateMachineBehaviourTypes types;
    return types;
}

void StateMachineBehaviourTypes::Add(std::string_view name, StateMachineBehaviourFactory factory) {
    // try_emplace leaves an existing entry alone, so the first registration of a name wins.
    m_factories.try_emplace(std::string(name), std::move(factory));
}

const StateMachineBehaviourFactory* StateMachineBehaviourTypes::Find(std::string_view name) const {
    const auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : &found->second;
}

}  // namespace engine
