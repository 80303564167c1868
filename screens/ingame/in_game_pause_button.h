#pragma once

#include <optional>

#include "engine/core/service_registry.h"
#include "run/rules/i_pause_button.h"

namespace engine {
class World;
}

// The world's pause-button service that gameplay finds: forwards to the single-player in-run
// screen open now, if any. Installed once per world by the first such screen, so screens that
// replace each other never restore a stale one.
class InGamePauseButton final : public IPauseButton {
public:
    // Installs this holder as the world's pause button unless one is installed already.
    void InstallIn(engine::World& world);
    void SetPauseButtonVisible(bool visible) override;

private:
    engine::World* m_world = nullptr;
    std::optional<engine::ServiceRegistry::Scope<IPauseButton>> m_scope;
};

namespace engine {
template <>
struct ServiceDefault<InGamePauseButton> {
    using type = InGamePauseButton;
};
}  // namespace engine
