#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "run/rules/objectives/objective_check.h"
#include "run/rules/objectives/objective_counter.h"

namespace engine {
class Transform;
}
class ObstacleModule;
class ZorvikCharacter;

// Counts the obstacles the runner leaves behind: the children of every spawned module that
// pass the check are watched nearest first, and after every frame's updates the nearest counts
// once the runner is a set distance beyond it.
class PassObstacleObjetiveCounter : public ObjectiveCounter {
    ENGINE_COMPONENT(PassObstacleObjetiveCounter)
public:
    using CheckProperty = ObjectiveCheckProperty;

    static void Describe(engine::TypeBuilder<PassObstacleObjetiveCounter>& type);

    void SetCheck(CheckProperty property, std::string check) {
        m_propertyToCheck = property;
        m_checkString = std::move(check);
    }
    void SetObstacleDistance(float distance) { m_obstacleDistance = distance; }
    std::size_t watchedCount() const { return m_checkObstaclesList.size(); }

    // The base subscriptions and ObstacleSpawned.
    void Awake() override;
    void OnDestroy() override;
    // Takes the runner of the current rules.
    void Start() override;
    void LateUpdate() override;

    void OnObstacleSpawned(ObstacleModule* module);

protected:
    // The object whose direct children are watched; none to watch nothing.
    virtual engine::Transform* WatchedParent(ObstacleModule& module) const;

private:
    struct Watched {
        engine::Ref<engine::GameObject> object;
        float distance = 0.0f;
    };

    void Watch(engine::GameObject& obstacle, float distance);
    void DropDestroyed();

    CheckProperty m_propertyToCheck = CheckProperty::Name;
    std::string m_checkString;
    float m_obstacleDistance = 15.0f;
    engine::Ref<engine::GameObject> m_currenyObstacleToCheck;
    std::vector<Watched> m_checkObstaclesList;
    engine::Ref<ZorvikCharacter> m_character;
};
