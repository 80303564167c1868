#pragma once

#include "net/entity/network_entity_component.h"

// A network entity that listens on its id while it exists: a host ignores its frames, a client
// takes them and reads nothing from them.
class GameStateSynchronizer final : public NetworkEntityComponent {
    ENGINE_COMPONENT(GameStateSynchronizer)

public:
    static void Describe(engine::TypeBuilder<GameStateSynchronizer>& type) { type.Base<NetworkEntityComponent>(); }

    void Start() override { RegisterToNetwork(); }
    void OnDestroy() override { UnregisterToNetwork(); }
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
};
