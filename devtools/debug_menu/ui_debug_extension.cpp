/*
 * Carries out the cheat buttons and info panels of the debug menu. Start finds the menu among the
 * object's parents and hangs the panels under it, hidden; after that the buttons call the
 * registered methods, while Update handles the drop key and refreshes the path labels during a
 * run. The cheats act on the game's shared services, and those that need a live inventory, level
 * or screen manager quietly do nothing without it.
 */
#include "devtools/debug_menu/ui_debug_extension.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/debug_menu/debug_manager.h"
#include "devtools/debug_menu/debug_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/mesh_text.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/language/system_language.h"
#include "gui/screens/gui_manager.h"
#include "platform/crash/crash_reporter.h"
#include "run/missions/tovo_station.h"
#include "run/rules/game_rules.h"
#include "run/rules/levels/level.h"
#include "run/rules/objectives/objective_counter.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "services/push/push_manager.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace KxDebug::ZK2 {

namespace {

// The templates of a resource folder that carry a T.
template <class T>
int CountTemplatesWith(const std::string_view folder) {
    int count = 0;
    for (const engine::GameObject* root : engine::World::Current().resources().LoadAll<engine::GameObject>(folder)) {
        // Other templates in the folder are passed over, so the result can be lower than the
        // number of objects loaded.
        if (root->GetComponent<T>()) ++count;
    }
    return count;
}

// Pads the number to three digits: 7 becomes "007" and yields "LevelData_A007_Unlocked", while
// 1000 keeps its four digits. Sixteen characters hold any 32-bit int with its sign and terminator.
std::string Key(const std::string_view pattern, const int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return engine::FormatText(pattern, {digits});
}

void SetText(const engine::Ref<engine::ui::MeshText>& label, std::string text) {
    if (engine::ui::MeshText* const target = label.Get()) target->text = std::move(text);
}

void Show(const engine::Ref<engine::GameObject>& panel, const bool shown) {
    if (engine::GameObject* const go = panel.Get()) go->SetActive(shown);
}

}  // namespace

// The strings are the names the registry knows, apart from the C++ names: m_pathInfoEnabled is
// registered as "pathInfoEnabled". Renaming a member must leave its string alone.
void UIDebugExtension::Describe(engine::TypeBuilder<UIDebugExtension>& type) {
    type.Field("m_playerPrefsPanel", &UIDebugExtension::m_playerPrefsPanel)
        .Field("m_DateTimePanel", &UIDebugExtension::m_DateTimePanel)
        .Field("m_pathInfoPanel", &UIDebugExtension::m_pathInfoPanel)
        .Field("environmentTxt", &UIDebugExtension::environmentTxt)
        .Field("StreetTxt", &UIDebugExtension::StreetTxt)
        .Field("pathInfoEnabled", &UIDebugExtension::m_pathInfoEnabled)
        .Field("m_Collectable", &UIDebugExtension::m_Collectable)
        .Field("m_LanguageButtonText", &UIDebugExtension::m_LanguageButtonText)
        .Field("m_DebugManager", &UIDebugExtension::m_DebugManager)
        .Method("AddCoins", &UIDebugExtension::AddCoins)
        .Method("CompleteMissions", &UIDebugExtension::CompleteMissions)
        .Method("ForcePush", &UIDebugExtension::ForcePush)
        .Method("UnlockLevels", &UIDebugExtension::UnlockLevels)
        .Method("ChangeLanguageButtonOnClick", &UIDebugExtension::ChangeLanguageButtonOnClick)
        .Method("ShowPlayerPlayerPrefsPanel", &UIDebugExtension::ShowPlayerPlayerPrefsPanel)
        .Method("ShowDateTimePanel", &UIDebugExtension::ShowDateTimePanel)
        .Method("ShowPathInfoPanel", &UIDebugExtension::ShowPathInfoPanel)
        .Method("ChashTest", &UIDebugExtension::ChashTest);
}

void UIDebugExtension::Start() {
    // Replaces whatever the registered field held. The search goes up the hierarchy, so the
    // extension must already sit under the menu when this runs; if no menu is found, the panels
    // keep their parents but are still hidden.
    m_DebugManager = gameObject().GetComponentInParent<DebugManager>();
    DebugManager* const menu = m_DebugManager.Get();
    for (const engine::Ref<engine::GameObject>* panel : {&m_playerPrefsPanel, &m_DateTimePanel, &m_pathInfoPanel}) {
        engine::GameObject* const go = panel->Get();
        if (!go) continue;
        // Under the menu object itself a panel no longer depends on the extension being active in
        // order to show.
        if (menu) go->transform().SetParent(&menu->transform(), false);
        go->SetActive(false);
    }
}

void UIDebugExtension::Update() {
    // The two tests here are the guards for the calls they precede: DropCollectable dereferences
    // the collectable and ShowPathInfo dereferences the current rules, neither checking again.
    if (m_Collectable.Get() && engine::Input::Current().GetKeyUp(DebugTexts::kDropCollectableKey)) DropCollectable();
    if (GameRules::current()) ShowPathInfo();
}

void UIDebugExtension::DropCollectable() const {
    const ZK::OfflineGameRules* const rules = ZK::OfflineGameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    if (!runner) return;
    const engine::Transform& at = runner->transform();
    // Placed one forward vector ahead of the runner: at (0, 0, 10) facing (0, 0, 1) it appears at
    // (0, 0, 11). The quaternion takes w first, so this is no rotation.
    engine::Instantiate(*m_Collectable.Get(), at.position() + at.forward(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Runs every frame of a run, whether or not the panel is showing. When there is no runner or no
// street at its position, the labels keep their last text.
void UIDebugExtension::ShowPathInfo() const {
    const ZorvikCharacter* const runner = GameRules::current()->character();
    if (!runner) return;
    const StreetController* const street = PathController::GetStreetAt(runner->transform().position(), true);
    if (!street) return;
    SetText(environmentTxt, street->enviromentType().style().ToString());
    SetText(StreetTxt, street->gameObject().name() + std::string(DebugTexts::kStreetTypeSuffix));
}

void UIDebugExtension::AddCoins() {
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return;
    inventory->AddCurrencyStock(CurrencyType::virtualCoin, DebugTexts::kCheatCoins);
    inventory->AddCurrencyStock(CurrencyType::premiumCoin, DebugTexts::kCheatPremiumCoins);
}

// Marks no mission as done itself: it pushes the level's counter to the third star's quantity and
// leaves the consequences to the counter.
void UIDebugExtension::CompleteMissions() {
    const Level* const level = engine::FindObjectOfType<Level>();
    if (!level) return;
    if (ObjectiveCounter* const counter = level->objectiveCounter()) {
        counter->ForceQuantity(static_cast<float>(level->thirdStarQuantity()));
    }
}

void UIDebugExtension::ForcePush() {
    const UI::GUIManager* const screens = UI::GUIManager::instance();
    // Works on the main menu screen alone; on any other screen the button has no effect.
    if (!screens || screens->currentGUIId() != DebugTexts::kMainMenuScreen) return;
    if (PushManager* const push = PushManager::Instance()) push->PushLogic({});
}

// Derives the keys from how many templates exist, not from their names, so it relies on numbering
// that starts at 1 and has no gaps: 12 levels unlock A001 to A012. A station needs two keys,
// unlocked and activated.
void UIDebugExtension::UnlockLevels() {
    const int levels = CountTemplatesWith<Level>(DebugTexts::kLevelsFolder);
    const int stations = CountTemplatesWith<TovoStation>(DebugTexts::kStationsFolder);
    engine::Log::Info(
        engine::FormatText(DebugTexts::kLevelsLog, {std::to_string(levels), std::to_string(stations)}));
    for (int j = 1; j <= levels; ++j) FilePlayerPrefs::SetInt(Key(DebugTexts::kLevelUnlockedKey, j), 1);
    for (int i = 1; i <= stations; ++i) {
        FilePlayerPrefs::SetInt(Key(DebugTexts::kStationUnlockedKey, i), 1);
        FilePlayerPrefs::SetInt(Key(DebugTexts::kStationActivatedKey, i), 1);
    }
}

void UIDebugExtension::ChangeLanguageButtonOnClick() {
    const std::vector<Language::SystemLanguage> supported = Language::LanguageSettings::GetLanguagesSupported();
    // With an empty list, supported[next] below would read past its end.
    if (supported.empty()) return;
    std::size_t next = 0;
    for (std::size_t i = 0; i < supported.size(); ++i) {
        // Steps to the following language and wraps round: with three languages and the last one
        // current, (2 + 1) % 3 gives 0. If the current language is not in the list, next stays 0
        // and the first one is chosen.
        if (supported[i] == Language::LanguageSettings::currentLanguage()) next = (i + 1) % supported.size();
    }
    Language::LanguageSettings::SetLanguage(supported[next]);
    SetText(m_LanguageButtonText, std::string(DebugTexts::kLanguageLabel) +
                                      std::string(Language::LanguageName(supported[next])));
}

// Opens the panel and never hides it, as does ShowDateTimePanel; ShowPathInfoPanel is the one that
// toggles.
void UIDebugExtension::ShowPlayerPlayerPrefsPanel() { Show(m_playerPrefsPanel, true); }

void UIDebugExtension::ShowDateTimePanel() { Show(m_DateTimePanel, true); }

void UIDebugExtension::ShowPathInfoPanel() {
    // The flag is flipped first and the panel then follows it, so the flag, not the panel's active
    // state, decides what the next press does.
    m_pathInfoEnabled = !m_pathInfoEnabled;
    Show(m_pathInfoPanel, m_pathInfoEnabled);
}

void UIDebugExtension::ChashTest() {
    // An error that escapes a frame would end the process; it is reported as caught instead.
    try {
        throw std::runtime_error(std::string(DebugTexts::kCrashTestMessage));
    } catch (const std::exception& error) {
        // The type is a fixed text and not taken from the exception; only the message comes from
        // the caught error.
        platform::CrashReporter::Current().RecordNonFatal(DebugTexts::kCrashTestType, error.what());
        engine::Log::Error(engine::FormatText(DebugTexts::kCrashTestCaught, {error.what()}));
    }
}

}  // namespace KxDebug::ZK2
