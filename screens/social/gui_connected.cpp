/*
 * Runs a timed reveal of tickets and then the gift, and lets the player put the gift outfit on.
 * Awake makes the camera rig, Start hides the use button, and Focus starts the Reveal coroutine,
 * which brings the button back at its end. Using the gift writes preferences first and rebuilds
 * the live runners from the callback of the closing popup. OnDestroy removes the rig.
 */
#include "screens/social/gui_connected.h"

#include <string>
#include <vector>

#include "character/customization/customization_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/gui_manager.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "screens/social/social_popup_texts.h"
#include "screens/social/social_rig.h"

namespace ZK::UI {

namespace T = SocialPopupTexts;

namespace {

// Every live runner tagged "Player" dressed again from its saved customisation.
void RebuildPlayers(engine::World& world) {
    // The search covers the whole world, so it can also meet runners that belong to a display rig;
    // the tag check below decides which of them are rebuilt.
    std::vector<ZorvikCharacter*> characters;
    world.FindObjectsOfType(characters);
    for (const ZorvikCharacter* const character : characters) {
        if (!character->gameObject().CompareTag(T::kPlayerTag)) continue;
        if (CharacterCustomization* const customization = character->customization()) customization->BuildCharacter();
    }
}

}  // namespace

void GUIConnected::Describe(engine::TypeBuilder<GUIConnected>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_characterCamera", &GUIConnected::m_characterCamera)
        .Field("m_ticketsContainer", &GUIConnected::m_ticketsContainer)
        .Field("m_setsContainer", &GUIConnected::m_setsContainer)
        .Field("m_particles", &GUIConnected::m_particles)
        .Field("m_buttonUse", &GUIConnected::m_buttonUse)
        .Method("UseButtonOnClick", &GUIConnected::UseButtonOnClick)
        .Method("OnCancel", &GUIConnected::OnCancel);
}

// The switch has no default, so a character outside the two groups falls through to nullopt and
// UseButtonOnClick then saves nothing. Ruv gets the first outfit, for example, and Verir the
// second.
std::optional<std::string_view> GUIConnected::GiftOutfit(const CharacterType character) {
    switch (character) {
        case CharacterType::Ruv:
        case CharacterType::Daruru:
        case CharacterType::Zudi:
            return T::kGiftOutfit15;
        case CharacterType::Verir:
        case CharacterType::Dori:
        case CharacterType::Vuv:
            return T::kGiftOutfit16;
    }
    return std::nullopt;
}

void GUIConnected::Awake() {
    ::UI::GUIBase::Awake();
    if (const engine::GameObject* const source = m_characterCamera.Get()) {
        // Passing false leaves out the rebuild from customisation, so the rig's runners keep the
        // look they have in the source.
        m_characterCameraInstance = SocialRig::Instantiate(*source, T::kConnectedRigPosition, false);
    }
}

void GUIConnected::Start() {
    ::UI::GUIBase::Start();
    // Hidden here because Reveal shows it only after both waits; a press before then is not
    // possible through this button.
    if (engine::GameObject* const use = m_buttonUse.Get()) use->SetActive(false);
    m_animation = GetComponent<engine::Animation>();
}

void GUIConnected::Focus() {
    ::UI::GUIBase::Focus();
    // Each call of Focus starts a new run of the sequence.
    StartCoroutine(Reveal());
}

// The steps run at 0 s, at 1.7 s and, after another 0.25 s, at about 1.95 s. The Refs are read
// again after each wait because an object may have gone in the meantime, and a missing one skips
// just its own step.
engine::Routine GUIConnected::Reveal() {
    if (engine::GameObject* const tickets = m_ticketsContainer.Get()) tickets->SetActive(true);
    if (engine::Animation* const animation = m_animation.Get()) animation->Play(T::kTicketsIntroClip);
    co_await engine::WaitForSeconds(T::kTicketsSeconds);
    if (engine::Animation* const animation = m_animation.Get()) animation->Play(T::kTicketsTransClip);
    if (engine::ParticleSystem* const particles = m_particles.Get()) particles->Play();
    co_await engine::WaitForSeconds(T::kTransSeconds);
    if (engine::GameObject* const tickets = m_ticketsContainer.Get()) tickets->SetActive(false);
    if (engine::Animation* const animation = m_animation.Get()) animation->Play(T::kSetsInClip);
    // The button is activated before its animator is told to play, so the state starts on an
    // active object.
    engine::GameObject* const use = m_buttonUse.Get();
    if (!use) co_return;
    use->SetActive(true);
    if (engine::Animator* const animator = use->GetComponent<engine::Animator>()) animator->Play(T::kShowState);
}

void GUIConnected::UseButtonOnClick() {
    const CharacterType selected = ScreenCalls::SelectedCharacter();
    if (const std::optional<std::string_view> outfit = GiftOutfit(selected)) {
        // The key is the character's type name followed by the customisation suffix, so the gift
        // replaces the saved outfit of the selected runner and leaves the others alone.
        FilePlayerPrefs::SetString(std::string(CharacterTypeName(selected)) + std::string(CustomizationTexts::kKeySuffix),
                                   std::string(*outfit));
        // Saved at once, so the gift survives the app being killed before the next save.
        FilePlayerPrefs::Save();
    }
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The callback belongs to the closing of this very page, so it captures the world and not the
    // page, which may no longer exist when it runs.
    engine::World* const world = &gameObject().world();
    // Runs even when the runner has no gift outfit; the players are then rebuilt from what was
    // saved before. The rebuild has to follow the SetString above to pick up the new outfit.
    manager->BackUI([world] { RebuildPlayers(*world); });
}

void GUIConnected::OnCancel() {
    ScreenCalls::PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

void GUIConnected::OnDestroy() {
    ::UI::GUIBase::OnDestroy();
    // The rig was instantiated separately through the world, so it has to be destroyed along with
    // the page.
    if (engine::GameObject* const rig = m_characterCameraInstance.Get()) gameObject().world().Destroy(rig);
}

}  // namespace ZK::UI
