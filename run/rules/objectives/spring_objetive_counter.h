#pragma once

#include "run/pickups/spring.h"
#include "run/rules/objectives/objective_counter.h"

// Counts the springs of one kind the runner uses: a contact, collectable or object counts only
// when it carries a spring of that kind; a bare AddOne always counts.
class SpringObjetiveCounter : public ObjectiveCounter {
    ENGINE_COMPONENT(SpringObjetiveCounter)
public:
    static void Describe(engine::TypeBuilder<SpringObjetiveCounter>& type);

    void SetSpringType(Spring::SpringType type) { m_springType = type; }

    using ObjectiveCounter::AddOne;
    void AddOne(Collectable* collectable) override;
    void AddOne(const engine::Collision& collision) override;
    void AddOne(engine::GameObject* object) override;

private:
    void AddOneWhenSpring(const engine::GameObject* object);

    Spring::SpringType m_springType = Spring::SpringType::normal;
};
