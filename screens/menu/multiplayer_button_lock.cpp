/*
 * Decides at start whether the multiplayer button looks open or locked, and opens it later if a
 * cloud load brings enough progress. Start turns the stored condition into a flag and a level
 * number, lets the remote value cancel a stored lock, then paints the graphics through Unlock or
 * Lock. OnLoadFromCloud can lift the lock afterwards. LiftLock changes both the member and the
 * preference, so a lifted lock stays lifted at the next start.
 */
#include "screens/menu/multiplayer_button_lock.h"

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "platform/remote_config/remote_config_reads.h"
#include "run/rules/levels/level.h"
#include "screens/menu/menu_texts.h"

namespace {

// Awake and OnDestroy both build their handler here, so the removal names the same method and
// object as the registration.
Callback<bool> CloudHandler(MultiplayerButtonLock* lock) {
    return Callback<bool>::Bind<&MultiplayerButtonLock::OnLoadFromCloud>(lock);
}

}  // namespace

void MultiplayerButtonLock::Describe(engine::TypeBuilder<MultiplayerButtonLock>& type) {
    type.Field("m_LockMaterial", &MultiplayerButtonLock::m_LockMaterial)
        .Field("m_LockColor", &MultiplayerButtonLock::m_LockColor)
        .Field("m_GraphicChangeMaterial", &MultiplayerButtonLock::m_GraphicChangeMaterial)
        .Field("m_GraphicChangeColor", &MultiplayerButtonLock::m_GraphicChangeColor)
        .Field("m_Animation", &MultiplayerButtonLock::m_Animation)
        .Field("m_AnimationName", &MultiplayerButtonLock::m_AnimationName)
        .Field("m_Lightings", &MultiplayerButtonLock::m_Lightings);
}

void MultiplayerButtonLock::Awake() {
    Messenger::AddListener(TovoEvent::CloudEvents::LoadFromCloud, CloudHandler(this));
}

void MultiplayerButtonLock::OnDestroy() {
    Messenger::RemoveListener(TovoEvent::CloudEvents::LoadFromCloud, CloudHandler(this));
}

void MultiplayerButtonLock::Start() {
    const FlagAndNumber condition = ReadCondition(StoredCondition());
    m_IsLockCloud = condition.flag;
    m_LevelToUnlock = condition.number;
    if (m_IsLockCloud) {
        // A remote switch-off lifts a stored lock; a remote switch-on after the copy does nothing.
        const std::string remote = platform::RemoteConfigReads::GetValueString(MenuTexts::kLockConditionKey);
        // An empty remote value has to be ruled out first: text that does not parse reads as the
        // open default and would lift the lock.
        if (!remote.empty() && !ReadCondition(remote).flag) LiftLock();
    }
    if (IsUnlock()) {
        Unlock();
    } else {
        Lock();
    }
}

bool MultiplayerButtonLock::IsUnlock() const { return RaceScreensBuilt() && (!m_IsLockCloud || LevelBeforeHasStar()); }

bool MultiplayerButtonLock::RaceScreensBuilt() {
    const UI::GUIManager* const manager = UI::GUIManager::instance();
    return !manager || manager->HasTemplate(UI::ConstGUI::multiplayerHome);
}

void MultiplayerButtonLock::Unlock() const {
    ChangeStateGraph(std::string(), engine::Color::white());
    // The highlights need m_IsLockCloud to be still true. After LiftLock this method therefore
    // only restores the graphics.
    if (Configuration::playMultiplayerCount() != 0 || !m_IsLockCloud) return;
    for (const auto& light : m_Lightings) {
        if (light) light->SetActive(true);
    }
    if (engine::Animation* const animation = m_Animation.Get()) animation->Play(m_AnimationName);
}

void MultiplayerButtonLock::Lock() const { ChangeStateGraph(m_LockMaterial, m_LockColor); }

void MultiplayerButtonLock::ChangeStateGraph(const std::string& material, const engine::Color& color) const {
    for (const auto& graphic : m_GraphicChangeMaterial) {
        if (graphic) graphic->material = material;
    }
    for (const auto& graphic : m_GraphicChangeColor) {
        if (graphic) graphic->color = color;
    }
}

void MultiplayerButtonLock::OnLoadFromCloud(bool /*loaded*/) {
    // The values are reloaded first, so that the play count tested below is the one that came with
    // the cloud data.
    Configuration::LoadValues();
    if (!m_IsLockCloud) return;
    // One multiplayer game already played is enough to open the button, even when the required
    // level has no star.
    if (Configuration::playMultiplayerCount() < 1 && !LevelBeforeHasStar()) return;
    LiftLock();
    m_LevelToUnlock = 1;
    Unlock();
}

FlagAndNumber MultiplayerButtonLock::ReadCondition(const std::string& text) {
    return FlagAndNumber::Parse(text).value_or(kDefaultCondition);
}

std::string MultiplayerButtonLock::StoredCondition() {
    std::string text = FilePlayerPrefs::GetString(MenuTexts::kLockConditionLocalKey, "");
    // Empty text counts as not stored. If the remote value is empty too, the empty copy written
    // below makes the next start ask again.
    if (!text.empty()) return text;
    text = platform::RemoteConfigReads::GetValueString(MenuTexts::kLockConditionKey);
    FilePlayerPrefs::SetString(MenuTexts::kLockConditionLocalKey, text);
    return text;
}

void MultiplayerButtonLock::LiftLock() {
    m_IsLockCloud = false;
    FilePlayerPrefs::SetString(MenuTexts::kLockConditionLocalKey, MenuTexts::kUnlockedCondition);
}

bool MultiplayerButtonLock::LevelBeforeHasStar() const {
    // With 5 the level loaded is City1/Level4, which needs a progress of at least 1.0. With 0 or
    // less there is no level before it, and the star test fails.
    if (m_LevelToUnlock <= 0) return false;
    Level* const level = Level::Load(std::string(MenuTexts::kLevelPathStart) + std::to_string(m_LevelToUnlock - 1));
    return level && level->maxProgress() >= 1.0f;
}
