/*
 * Declares a panel component whose toggles and handlers are registered by name, while the settings
 * themselves stay in the sound manager.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine::ui {
class Toggle;
}

namespace Zorvik::MiniGame {

// The pause panel's music and effects toggles.
class UIPause : public engine::Component {
    ENGINE_COMPONENT_NAMED(UIPause, "Zorvik.MiniGame.UIPause")
public:
    static void Describe(engine::TypeBuilder<UIPause>& type);

    void OnToggleMusic(bool value);
    void OnToggleSFX(bool value);

    void Start() override;
    void OnEnable() override;

private:
    // Either toggle may be unset; Start then skips it and still sets the other.
    engine::Ref<engine::ui::Toggle> m_sfx;
    engine::Ref<engine::ui::Toggle> m_music;
};

}  // namespace Zorvik::MiniGame
