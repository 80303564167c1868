/*
 * Filters three of the AddOne overloads by spring kind: they reduce their argument to a game
 * object and hand it to AddOneWhenSpring, which ends in the inherited AddQuantity.
 */
#include "run/rules/objectives/spring_objetive_counter.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "run/pickups/collectable.h"

void SpringObjetiveCounter::Describe(engine::TypeBuilder<SpringObjetiveCounter>& type) {
    type.Base<ObjectiveCounter>().Field("m_springType", &SpringObjetiveCounter::m_springType);
    DescribeOperations(type);
}

void SpringObjetiveCounter::AddOne(Collectable* collectable) {
    AddOneWhenSpring(collectable ? &collectable->gameObject() : nullptr);
}

void SpringObjetiveCounter::AddOne(const engine::Collision& collision) { AddOneWhenSpring(collision.gameObject.Get()); }

void SpringObjetiveCounter::AddOne(engine::GameObject* object) { AddOneWhenSpring(object); }

void SpringObjetiveCounter::AddOneWhenSpring(const engine::GameObject* object) {
    // A null object, or one without a Spring component, counts nothing.
    const Spring* const spring = object ? object->GetComponent<Spring>() : nullptr;
    if (spring && spring->springType == m_springType) AddQuantity(1);
}
