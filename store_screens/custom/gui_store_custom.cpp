/*
 * Runs the store's tab row, its menu music and the report sent on leaving. Start subscribes to the
 * outfit events and launches Capture, which records the board and saved outfit after a delay. A
 * tab press goes through ShowSubGui, which filters it, moves the highlight with AnimateButton and
 * lets the base class switch pages. Back hands the captured and current values to the report, then
 * starts the fade and replaces the screen with the main menu.
 */
#include "store_screens/custom/gui_store_custom.h"

#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/unused_assets.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/audio_id.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/gui_gradient.h"
#include "run/runner/zorvik_character.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/custom/store_custom_visit_report.h"
#include "store_screens/store_button_actions.h"

namespace ZK::UI {

namespace {

namespace T = StoreCustomTexts;
using Customization = TovoEvent::CustomizationEvents;

void PlayMenuAlternative() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayMenuAlternative();
}

}  // namespace

// The cast picks the int version of ShowSubGui: the class also brings in the base's functions of
// that name, so the bare name could be ambiguous.
void GUIStoreCustom::Describe(engine::TypeBuilder<GUIStoreCustom>& type) {
    type.Base<::UI::GUISubGUIBase>()
        .Field("m_animatorButtons", &GUIStoreCustom::m_animatorButtons)
        .Method("ShowSubGui", static_cast<void (GUIStoreCustom::*)(int)>(&GUIStoreCustom::ShowSubGui))
        .Method("Back", &GUIStoreCustom::Back);
}

// Start and OnDestroy both come through here, so each callback added is also removed. One callback
// serves both set events, equipping and removing.
void GUIStoreCustom::Subscribe(const bool add) {
    Messenger::SetListening(add, Customization::ChangePart,
                            Callback<ZorvikCharacter*, std::string>::Bind<&GUIStoreCustom::OnPartChanged>(this));
    const auto setChanged = Callback<>::Bind<&GUIStoreCustom::OnSetChanged>(this);
    Messenger::SetListening(add, Customization::ChangeEquippedSet, setChanged);
    Messenger::SetListening(add, Customization::RemoveEquippedSet, setChanged);
    Messenger::SetListening(add, TovoEvent::InventoryEvents::SelectedCharacterChanged,
                            Callback<CharacterType>::Bind<&GUIStoreCustom::OnSelectedCharacterChanged>(this));
}

void GUIStoreCustom::Start() {
    GUISubGUIBase::Start();
    Subscribe(true);
    PlayMenuAlternative();
    StartCoroutine(Capture());
}

void GUIStoreCustom::OnDestroy() {
    GUISubGUIBase::OnDestroy();
    Subscribe(false);
    engine::UnloadUnusedAssets();
}

engine::Routine GUIStoreCustom::Capture() {
    co_await engine::WaitForSeconds(T::kCaptureSeconds);
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    m_boardInitial = inventory ? inventory->selectedBoard() : BoardType{};
    m_customInitial = SavedCustomization();
    // Set last, once both starting values are in place.
    m_captured = true;
}

ZorvikCharacter* GUIStoreCustom::zorvikCharacter() {
    // Searches again whenever the reference is empty, so a runner that appears later is picked up;
    // the result is null while the scene has none.
    if (!m_zorvikCharacter) m_zorvikCharacter = gameObject().world().FindObjectOfType<ZorvikCharacter>();
    return m_zorvikCharacter.Get();
}

std::string GUIStoreCustom::SavedCustomization() {
    const ZorvikCharacter* const runner = zorvikCharacter();
    const CharacterCustomization* const customization = runner ? runner->customization() : nullptr;
    return customization ? customization->savedPlayerCustomizationSettings() : std::string();
}

void GUIStoreCustom::OpenGUI() {
    GUISubGUIBase::OpenGUI();
    AnimateButton(currentIndex());
}

void GUIStoreCustom::AnimateButton(const int index) {
    // Example: m_lastIndex starts at -1, so opening on tab 0 switches nothing off and tab 0 on.
    // Moving to tab 3 then switches 0 off and 3 on, and a second call with 3 returns here.
    if (index == m_lastIndex) return;
    const auto animatorAt = [this](const int at) -> engine::Animator* {
        // An index outside the row gives no animator, which also covers the initial -1.
        if (at < 0 || at >= static_cast<int>(m_animatorButtons.size())) return nullptr;
        return m_animatorButtons[static_cast<std::size_t>(at)].Get();
    };
    if (engine::Animator* const last = animatorAt(m_lastIndex)) last->SetBool(T::kActive, false);
    if (engine::Animator* const next = animatorAt(index)) next->SetBool(T::kActive, true);
    m_lastIndex = index;
}

void GUIStoreCustom::ShowSubGui(const int index) {
    // Until the first accepted press m_shownIndex is -1 and the base's current page counts. Opened
    // on page 0, a press on 0 is ignored, while a press on 2 passes and makes 2 the page to
    // compare with.
    const int shown = m_shownIndex != -1 ? m_shownIndex : currentIndex();
    if (index == shown || GetTransition().IsRunning()) return;
    // Stored before the base switches pages, so a repeat press of the same tab is dropped whatever
    // currentIndex() returns by then.
    m_shownIndex = index;
    StoreButtonActions::PlayClickSound();
    AnimateButton(index);
    GUISubGUIBase::ShowSubGui(index);
}

void GUIStoreCustom::Back() {
    // Sent before the screen is replaced, since the report reads the saved outfit from the runner
    // in the scene.
    SendFirebaseAnalytics();
    StoreButtonActions::PlayClickSound();
    GUIGradient::ShowGradient(T::kBackFadeIn, T::kBackFadeSolid, T::kBackFadeOut, false, true, nullptr, nullptr);
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
        // ContinueGradient is called from ReplaceUI's callback and not straight after the call,
        // which ties the rest of the fade to the screen change.
        manager->ReplaceUI(::UI::ConstGUI::mainMenu, [] { GUIGradient::ContinueGradient(); }, nullptr);
    }
}

void GUIStoreCustom::SendFirebaseAnalytics() {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!m_captured || !inventory) return;
    // Board and outfit are each passed as initial, then current; swapping a pair would reverse the
    // reported change.
    SendStoreCustomReports(StoreCustomVisitReports(*inventory, m_boardInitial, inventory->selectedBoard(),
                                                   m_customInitial, SavedCustomization()));
}

void GUIStoreCustom::OnSetChanged() { PlayMenuAlternative(); }

void GUIStoreCustom::OnSelectedCharacterChanged(CharacterType /*type*/) { PlayMenuAlternative(); }

void GUIStoreCustom::OnPartChanged(ZorvikCharacter* const character, std::string /*partId*/) {
    SoundManager* const sound = SoundManager::Instance();
    const SetCustomization* const sets = character ? character->setCustomization() : nullptr;
    if (!sound || !sets) return;
    SetController* const worn = sets->currentSetObj();
    // Without a worn set the main menu music comes back. A worn set that has no music database
    // leaves the current music as it is.
    if (!worn) {
        sound->PlayMainMenu();
        return;
    }
    if (Tovo::DAO::SoundDataBase* const music = worn->musicDatabase()) {
        sound->PlayMusicClip(music->GetAudioClipById(AudioID::Music::Menu::MenuCharacterSpecific),
                             T::kSetMusicTransition);
    }
}

}  // namespace ZK::UI
