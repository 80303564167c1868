#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "run/rules/objectives/objective_counter.h"

class ObstacleModule;

// Counts landings on balconies: one per obstacle module, on a floor whose name contains one of
// the names (letter case respected). With no names every landing counts.
class EnterBalconyObjectiveCounter : public ObjectiveCounter {
    ENGINE_COMPONENT(EnterBalconyObjectiveCounter)
public:
    static void Describe(engine::TypeBuilder<EnterBalconyObjectiveCounter>& type);

    void SetCheckStrings(std::vector<std::string> names) { m_checkStrings = std::move(names); }

    // Subscribes Grounded.
    void Start() override;
    void OnDestroy() override;

private:
    void OnGrounded(engine::GameObject* floor);
    bool NameMatches(const engine::GameObject& floor) const;

    std::vector<std::string> m_checkStrings{std::string()};
    engine::Ref<ObstacleModule> m_lastModule;
};
