/*
 * Keeps the music in step with the outfit set of the selected character, offers trial sets and
 * builds the runner for a run. A saved string, from Start or from an event, goes through
 * InitializeSet, which compares its set with m_equippedSetType and on a change updates the music
 * and broadcasts ChangeEquippedSet. The trial lives in the player preferences rather than in the
 * object: the SetNext methods write it, and GetCurrentCharacter reads and resets it. Purchases
 * take a separate path that opens the set screen.
 */
#include "character/sets/set_manager.h"

#include <algorithm>
#include <vector>

#include "character/customization/character_customization.h"
#include "character/customization/customization_texts.h"
#include "character/sets/set_controller.h"
#include "character/sets/set_detection.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/string_extensions.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "run/runner/zorvik_character.h"
#include "services/remote_config/kx_remote_config.h"
#include "track/registry/prefab_manager.h"

namespace ZK {

namespace {
using Store::TovoInventory;
using ::UI::ConstGUI;
// Compared with a strict greater-than: three bought parts leave a set incomplete, four complete
// it.
constexpr int kCompleteAbove = 3;
constexpr int kRollRange = 100;

// Each character has its own preference, keyed by its name plus the suffix. One with nothing saved
// yields an empty string, which WornSet reads as None.
std::string SavedCustomizationOf(const CharacterType character) {
    const std::string key = std::string(CharacterTypeName(character)) + std::string(CustomizationTexts::kKeySuffix);
    return FilePlayerPrefs::GetString(key, {});
}

// Compares whole entries, so progress 1 is not found in "6;12" although the text contains that
// digit.
bool ListHolds(const std::string_view list, const std::string& value) {
    const std::vector<std::string> entries = StringExtensions::Split(list, SetsTexts::kListSeparator);
    return std::ranges::find(entries, value) != entries.end();
}
}  // namespace

void SetManager::Awake() { Subscribe(true); }

void SetManager::Start() {
    ReadRemoteValues();
    const TovoInventory* const inventory = TovoInventory::Instance();
    if (inventory) InitializeSet(SavedCustomizationOf(inventory->selectedCharacter()));
}

void SetManager::OnDestroy() {
    Singleton<SetManager>::OnDestroy();
    Subscribe(false);
}

// Adding and removing use the same three callbacks, so a listener added here needs its twin in the
// other branch; without it the messenger would keep a callback to a destroyed manager.
void SetManager::Subscribe(const bool add) {
    const auto saved = Callback<std::string>::Bind<&SetManager::OnSavedCustomizationChanged>(this);
    const auto purchased = Callback<KxLib::Store::Product*>::Bind<&SetManager::OnProductPurchased>(this);
    const auto selected = Callback<CharacterType>::Bind<&SetManager::OnSelectedCharacterChanged>(this);
    if (add) {
        Messenger::AddListener(TovoEvent::CustomizationEvents::SavedCustomizationChanged, saved);
        Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, purchased);
        Messenger::AddListener(TovoEvent::InventoryEvents::SelectedCharacterChanged, selected);
    } else {
        Messenger::RemoveListener(TovoEvent::CustomizationEvents::SavedCustomizationChanged, saved);
        Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, purchased);
        Messenger::RemoveListener(TovoEvent::InventoryEvents::SelectedCharacterChanged, selected);
    }
}

// The defaults from SetsTexts hold until Start; after that the remote config's answers are used as
// they come.
void SetManager::ReadRemoteValues() {
    m_setsTryPopupLevels = KxRemoteConfig::GetStringProperty(SetsTexts::kRemoteTryLevels);
    m_setsTryPopupLevelsProbability = KxRemoteConfig::GetIntProperty(SetsTexts::kRemoteTryLevelsProbability);
    m_setsTryPopupEndless = KxRemoteConfig::GetStringProperty(SetsTexts::kRemoteTryEndless);
    m_setsTryPopupEndlessProbability = KxRemoteConfig::GetIntProperty(SetsTexts::kRemoteTryEndlessProbability);
}

bool SetManager::IsSetComplete(const CharacterCustomizationSet set) const {
    const TovoInventory* const inventory = TovoInventory::Instance();
    return inventory && static_cast<int>(inventory->GetSetPartsBought(set).size()) > kCompleteAbove;
}

std::string SetManager::GetCharacterCustomizationString(const CharacterCustomizationSet set) const {
    const TovoInventory* const inventory = TovoInventory::Instance();
    std::string customization;
    if (!inventory) return customization;
    for (const Store::TovoCharacterCustomizationPartProduct* const part : inventory->GetSetParts(set)) {
        customization += part->id();
    }
    return customization;
}

CharacterType SetManager::GetCharacterTypeOfSet(const CharacterCustomizationSet set) const {
    const TovoInventory* const inventory = TovoInventory::Instance();
    return inventory ? inventory->GetCharacterTypeOfSet(set) : CharacterType{};
}

CharacterCustomizationSet SetManager::GetRandomNotPurchasedSet() const {
    const TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return CharacterCustomizationSet::None;
    const std::vector<CharacterCustomizationSet> sets = inventory->GetNotPurchasedSets();
    // Has to come before the pick, which indexes the list: with three sets the draw gives 0, 1 or
    // 2.
    if (sets.empty()) return CharacterCustomizationSet::None;
    const int pick = gameObject().world().random().Range(0, static_cast<int>(sets.size()));
    return sets[static_cast<std::size_t>(pick)];
}

// A progress on the always list gets its first offer whatever the roll; otherwise the roll
// decides, and it may offer the same progress again. With the list "6;12" and nothing offered yet,
// level 6 passes and "6" is saved; on a second call at level 6 it counts as offered, so only a
// roll at or below the probability passes.
bool SetManager::IsTrySetAvailable(const int guiID, const int progress) {
    const TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory || inventory->GetNotPurchasedSets().empty()) return false;
    // Drawn before the screen is checked, so a call for another screen also moves the world's
    // random stream on.
    const int roll = gameObject().world().random().Range(0, kRollRange);
    const bool levels = guiID == ConstGUI::selectLevel;
    if (!levels && guiID != ConstGUI::mainMenu) return false;
    const std::string_view key = levels ? SetsTexts::kSetsTryLevels : SetsTexts::kSetsTryEndless;
    const std::string_view always = levels ? m_setsTryPopupLevels : m_setsTryPopupEndless;
    const int probability = levels ? m_setsTryPopupLevelsProbability : m_setsTryPopupEndlessProbability;
    const std::string offered = FilePlayerPrefs::GetString(key, {});
    const std::string value = std::to_string(progress);
    const bool listed = ListHolds(always, value) && !ListHolds(offered, value);
    if (!listed && roll > probability) return false;
    FilePlayerPrefs::SetString(key, offered.empty() ? value : offered + std::string(SetsTexts::kListSeparator) + value);
    return true;
}

ZorvikCharacter* SetManager::GetCurrentCharacter() {
    // Both preferences are read and reset before anything can fail, so a trial is used up even
    // when no runner template is found.
    const CharacterType character = GetCleanNextTryCharacter();
    const CharacterCustomizationSet set = GetCleanNextTrySet();
    const TovoInventory* const inventory = TovoInventory::Instance();
    // The set alone decides whether there is a trial; the saved character counts in a trial, or
    // when there is no inventory to name the selected one.
    const bool trial = set != CharacterCustomizationSet::None;
    const CharacterType runnerType = trial || !inventory ? character : inventory->selectedCharacter();
    const PrefabManager* const registry = engine::SceneService<PrefabManager>::Find(gameObject().world());
    const ZorvikCharacter* const source = registry ? registry->GetCharacter(runnerType) : nullptr;
    if (!source) {
        engine::Log::Warning(engine::FormatText(SetsTexts::kNoRunnerTemplate,
                                                {std::to_string(static_cast<int>(runnerType))}));
        return nullptr;
    }
    auto* const runner = gameObject().world().Instantiate(source->gameObject())->GetComponent<ZorvikCharacter>();
    CharacterCustomization* const customization = runner->customization();
    if (!customization) return runner;
    // Set before BuildCharacter, so the trial's parts are in place when the runner is built.
    if (trial) customization->SetCustomizationForce(GetCharacterCustomizationString(set));
    customization->BuildCharacter();
    return runner;
}

CharacterCustomizationSet SetManager::GetNextTrySet() const {
    // Stored as the enum's number, with 0 for a missing key, so renumbering the enum would change
    // what saved values mean.
    return static_cast<CharacterCustomizationSet>(FilePlayerPrefs::GetInt(SetsTexts::kNextTrySet, 0));
}

void SetManager::SetNextTrySet(const CharacterCustomizationSet set) const {
    FilePlayerPrefs::SetInt(SetsTexts::kNextTrySet, static_cast<int>(set));
}

CharacterType SetManager::GetNextTryCharacter() const {
    return static_cast<CharacterType>(FilePlayerPrefs::GetInt(SetsTexts::kNextTryCharacter, 0));
}

void SetManager::SetNextTryCharacter(const CharacterType character) const {
    FilePlayerPrefs::SetInt(SetsTexts::kNextTryCharacter, static_cast<int>(character));
}

CharacterType SetManager::GetCleanNextTryCharacter() const {
    const CharacterType character = GetNextTryCharacter();
    const TovoInventory* const inventory = TovoInventory::Instance();
    SetNextTryCharacter(inventory ? inventory->selectedCharacter() : CharacterType{});
    return character;
}

CharacterCustomizationSet SetManager::GetCleanNextTrySet() const {
    const CharacterCustomizationSet set = GetNextTrySet();
    SetNextTrySet(CharacterCustomizationSet::None);
    return set;
}

// Leaves m_equippedSetType as it is, so InitializeSet puts a set's music back only once the worn
// set changes.
void SetManager::ResetMusic() const {
    if (SoundManager* const sound = SoundManager::Instance()) sound->ReplaceDefaultMusicDataBase(nullptr);
}

void SetManager::InitializeSet(const std::string_view customization) {
    const CharacterCustomizationSet worn = Sets::WornSet(TovoInventory::Instance(), customization);
    // Saving the same outfit again, or starting with no set, changes nothing and sends no event.
    if (worn == m_equippedSetType) return;
    // Stored before the broadcast, so listeners that ask equippedSetType() get the new set.
    m_equippedSetType = worn;
    SoundManager* const sound = SoundManager::Instance();
    if (worn == CharacterCustomizationSet::None) {
        if (sound) sound->ReplaceDefaultMusicDataBase(nullptr);
    } else {
        const std::string path = Sets::TemplatePath(worn);
        const engine::GameObject* const source = gameObject().world().resources().LoadTemplate(path);
        const SetController* const set = source ? source->GetComponent<SetController>() : nullptr;
        // A missing template leaves the music as it was; the event below still goes out.
        if (!set) engine::Log::Warning(engine::FormatText(SetsTexts::kNoTemplate, {path}));
        if (set && sound) sound->ReplaceMusicDataBase(set->musicDatabase());
    }
    Messenger::Broadcast<>(TovoEvent::CustomizationEvents::ChangeEquippedSet);
}

void SetManager::OnSavedCustomizationChanged(const std::string& customization) { InitializeSet(customization); }

void SetManager::OnSelectedCharacterChanged(const CharacterType character) {
    InitializeSet(SavedCustomizationOf(character));
}

void SetManager::OnProductPurchased(KxLib::Store::Product* const product) const {
    const auto* const part = dynamic_cast<const Store::TovoCharacterCustomizationPartProduct*>(product);
    // The count comes from the inventory, which must already include this product when the event
    // arrives, or the fourth part would not be seen as completing the set.
    if (!part || part->set() == CharacterCustomizationSet::None || !IsSetComplete(part->set())) return;
    const TovoInventory* const inventory = TovoInventory::Instance();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!inventory || !manager) return;
    const TovoInventory::PartList parts = inventory->GetSetParts(part->set());
    // Read before ShowPopup, since the screen that is current afterwards receives the extras and
    // this id names the one before it.
    const int currentGUI = manager->currentGUIId();
    // With the set screen already open, its page is shown directly, without the previous screen's
    // id; if the current screen is no GUISubGUIBase, nothing opens.
    if (manager->Contains(ConstGUI::sets)) {
        if (auto* const container = dynamic_cast<::UI::GUISubGUIBase*>(manager->currentGUI())) {
            container->ShowSubGui(ConstGUI::Sets::equipCustomSet,
                                  ::UI::MakeExtras(::UI::ExtraPairs{std::string(SetsTexts::kSetType), part->set(),
                                                                    std::string(SetsTexts::kProducts), parts}));
        }
        return;
    }
    manager->ShowPopup(ConstGUI::sets, ::UI::ExtraPairs{std::string(SetsTexts::kIndex), ConstGUI::Sets::equipCustomSet});
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(),
                                  ::UI::ExtraPairs{std::string(SetsTexts::kSetType), part->set(),
                                                   std::string(SetsTexts::kProducts), parts,
                                                   std::string(SetsTexts::kCurrentGUI), currentGUI});
}

}  // namespace ZK
