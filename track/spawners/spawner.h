#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class PrefabManager;
class StreetController;
class ZorvikCharacter;

// The base of every street spawner: the operations through which the rules drive whichever
// spawner is current. After the base Initialize the registry, the runner and the check
// transform are set; the base neither subscribes to events nor touches the path.
class Spawner : public engine::Component {
    ENGINE_COMPONENT(Spawner)
public:
    // Keeps the runner (and its transform as the check transform when there is one) and the
    // registry.
    virtual void Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner);
    virtual void ResetSpawner();
    virtual void Stop() {}
    // Clears the obstacles within radius of the check transform; the base clears nothing.
    virtual void DeleteObstacles(float /*radius*/) {}
    virtual void Pause() { m_isPaused = true; }
    virtual void Continue() { m_isPaused = false; }

    PrefabManager* prefabManager() const { return m_prefabManager.Get(); }
    // The centre of the obstacle clearing: the runner's transform once initialised.
    engine::Transform* checkTransform() const;
    void SetCheckTransform(engine::Transform* transform);
    ZorvikCharacter* characterController() const { return m_characterController.Get(); }
    // Replaces the runner; the check transform stays.
    void SetCharacterController(ZorvikCharacter* runner);
    StreetController* lastStreet() const { return m_lastStreet.Get(); }
    void SetLastStreet(StreetController* street) { m_lastStreet = street; }
    int allowedConsecutiveCount() const { return m_allowedConsecutiveCount; }
    void SetAllowedConsecutiveCount(int count) { m_allowedConsecutiveCount = count; }
    bool isPaused() const { return m_isPaused; }
    void SetIsPaused(bool paused) { m_isPaused = paused; }

    static void Describe(engine::TypeBuilder<Spawner>& type);

private:
    engine::Ref<PrefabManager> m_prefabManager;
    // A transform is part of its object, so the handle is to the object.
    engine::Ref<engine::GameObject> m_checkTransform;
    engine::Ref<ZorvikCharacter> m_characterController;
    engine::Ref<StreetController> m_lastStreet;
    int m_allowedConsecutiveCount = 0;
    bool m_isPaused = false;
};
