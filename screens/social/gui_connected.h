#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/particle_system.h"
#include "foundation/keys/character_type.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The reward page (2) of the social popup after the first login: the tickets, then the gift
// outfit on a camera rig of runners with a button that dresses the selected runner in it.
class GUIConnected : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIConnected, "ZK.UI.GUIConnected")
public:
    static void Describe(engine::TypeBuilder<GUIConnected>& type);

    // The gift outfit's customisation string of a runner; none for a runner without one.
    static std::optional<std::string_view> GiftOutfit(CharacterType character);

    void Awake() override;
    void Start() override;
    void Focus() override;
    void OnCancel() override;
    void OnDestroy() override;

    // Dresses the selected runner in the gift outfit (saved at once), closes the popup and then
    // rebuilds every runner tagged "Player".
    void UseButtonOnClick();

    engine::GameObject* characterCameraInstance() const { return m_characterCameraInstance.Get(); }

private:
    engine::Routine Reveal();

    engine::Ref<engine::GameObject> m_characterCamera;
    engine::Ref<engine::GameObject> m_ticketsContainer;
    engine::Ref<engine::GameObject> m_setsContainer;
    engine::Ref<engine::ParticleSystem> m_particles;
    engine::Ref<engine::GameObject> m_buttonUse;
    engine::Ref<engine::GameObject> m_characterCameraInstance;
    engine::Ref<engine::Animation> m_animation;
};

}  // namespace ZK::UI
