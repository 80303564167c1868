#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "net/entity/network_entity_component.h"

class ZorvikCharacter;

// The end of the race path: reports, at most one per frame and each once, the runners that got
// further than `m_offSet` before the path's end, so the rules finish them. Each peer judges the
// runners it simulates.
class MultiplayerGoal : public NetworkEntityComponent {
    ENGINE_COMPONENT(MultiplayerGoal)
public:
    static void Describe(engine::TypeBuilder<MultiplayerGoal>& type);

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // Takes the rules' runners and the goal distance.
    void OnGameStart();

    float distanceToFinish() const { return m_distanceToFinish; }
    std::size_t pendingCount() const { return m_characters.size(); }

private:
    float m_offSet = 5.0f;
    float m_distanceToFinish = 0.0f;
    std::vector<engine::Ref<ZorvikCharacter>> m_characters;
    bool m_subscribed = false;
};
