/*
 * Picks a random unpurchased set, shows it on a fitting runner and records the choice if the
 * player accepts. Start stores the set and the character in members, and TryButtonOnClick passes
 * those same members to SetManager, so the trial matches the preview. Accepting and cancelling
 * both end in Close, which runs the caller's callback; only accepting records anything.
 */
#include "screens/sets/gui_try_set.h"

#include <string>

#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/gui_manager.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/set_preview.h"
#include "screens/sets/sets_screen_texts.h"

namespace ZK::UI {

namespace {
// The comparison with this is strict, so a roll of exactly 0.5 picks the second of the pair.
constexpr float kHalf = 0.5f;

void PlayTrySetButtonSound() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
}
}  // namespace

void GUITrySet::Describe(engine::TypeBuilder<GUITrySet>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_characterCamera", &GUITrySet::m_characterCamera)
        .Method("TryButtonOnClick", &GUITrySet::TryButtonOnClick)
        .Method("OnCancel", &GUITrySet::OnCancel);
}

CharacterType GUITrySet::ChooseRunner(const CharacterType mask, const CharacterType selected, const float roll) {
    // One shared bit is enough, and Ruv takes precedence: a mask holding both Ruv and Verir still
    // gives the Ruv pair. For a mask of Verir and Dori, a selected Dori is kept, while a selected
    // Ruv with a roll of 0.7 becomes Verir.
    const bool ruvPair = (static_cast<int>(mask) & static_cast<int>(CharacterType::Ruv)) != 0;
    const CharacterType first = ruvPair ? CharacterType::Ruv : CharacterType::Verir;
    const CharacterType second = ruvPair ? CharacterType::Daruru : CharacterType::Dori;
    if (selected == first || selected == second) return selected;
    return roll > kHalf ? first : second;
}

void GUITrySet::Start() {
    ::UI::GUIBase::Start();
    // This page keeps its input while the popup opens.
    SetInputActive(true);
    m_callback = GetObjectExtra<::UI::Action>(std::string(SetsScreenTexts::kCallback), nullptr);
    engine::World& world = gameObject().world();
    m_characterCameraInstance = SetPreview::InstantiateCameraRig(world, m_characterCamera.Get());
    m_characterParent = SetPreview::PivotOf(m_characterCameraInstance.Get());
    const SetManager* const sets = SetManager::Instance();
    // Without a SetManager there is no set to offer; the camera rig stays, and m_randomSet keeps
    // its default of None.
    if (!sets) return;
    m_randomSet = sets->GetRandomNotPurchasedSet();
    const std::string customization = sets->GetCharacterCustomizationString(m_randomSet);
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    const CharacterType selected = inventory ? inventory->selectedCharacter() : CharacterType::Ruv;
    // Decided before the pivot is checked, so accepting has a character to record even if no
    // preview runner could be made.
    m_selectedCharacter = ChooseRunner(sets->GetCharacterTypeOfSet(m_randomSet), selected, world.random().value());
    engine::GameObject* const pivot = m_characterParent.Get();
    ZorvikCharacter* const runner =
        pivot ? SetPreview::InstantiateRunner(world, pivot->transform(), m_selectedCharacter) : nullptr;
    m_characterInstance = runner;
    if (runner) SetPreview::PresentInLook(*runner, customization);
}

void GUITrySet::TryButtonOnClick() {
    PlayTrySetButtonSound();
    if (const SetManager* const sets = SetManager::Instance()) {
        // Set and character are stored together and before Close, so they are in place by the time
        // the callback runs.
        sets->SetNextTrySet(m_randomSet);
        sets->SetNextTryCharacter(m_selectedCharacter);
    }
    Close();
}

void GUITrySet::OnCancel() {
    PlayTrySetButtonSound();
    Close();
}

void GUITrySet::Close() {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The lambda holds its own copy of the callback, and an empty one is skipped.
    manager->BackUI([callback = m_callback] {
        if (callback) callback();
    });
}

void GUITrySet::OnDestroy() {
    // The page owns the rig it instantiated and has to remove it when it goes.
    if (engine::GameObject* const rig = m_characterCameraInstance.Get()) gameObject().world().Destroy(rig);
}

}  // namespace ZK::UI
