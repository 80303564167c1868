/*
 * Plays the game without a person, steered by which screen gains focus. Start subscribes to the
 * focus event and OnDestroy ends the subscription; in between, OnFocusUI picks the action by the
 * screen's type, or by its id for the race screen. It accepts a revive, asks the home for a match,
 * or puts an AI on the current runner. The AI instance and the match counter carry over from one
 * focus to the next.
 */
#include "race/support/tovo_ui_helper.h"

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "race/bots/tovo_character_ia.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/screens/gui_multiplayer_home.h"
#include "run/rules/game_rules.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/menu/gui_main_menu.h"
#include "screens/revive/gui_revive_endless.h"

void TovoUIHelper::Describe(engine::TypeBuilder<TovoUIHelper>& type) {
    type.Field("m_tovoCharacteIA", &TovoUIHelper::m_tovoCharacteIA)
        .Field("m_infinite", &TovoUIHelper::m_infinite)
        .Field("m_numberMatch", &TovoUIHelper::m_numberMatch);
}

void TovoUIHelper::Start() { Subscribe(true); }

void TovoUIHelper::OnDestroy() { Subscribe(false); }

void TovoUIHelper::Subscribe(const bool add) {
    // Makes repeated calls harmless: an OnDestroy without an earlier Start removes nothing.
    if (m_subscribed == add) return;
    m_subscribed = add;
    // The callback is bound to this object, so it must be removed before the object goes.
    Messenger::SetListening(add, TovoEvent::GUIManagerEvents::FocusUI,
                            Callback<UI::GUIBase*>::Bind<&TovoUIHelper::OnFocusUI>(this));
}

void TovoUIHelper::OnFocusUI(UI::GUIBase* const screen) {
    if (!screen) return;
    if (dynamic_cast<ZK::UI::GUIMainMenu*>(screen)) return;
    if (auto* const revive = dynamic_cast<GUIReviveEndless*>(screen)) {
        revive->ContinueCoinsButtonOnClick();
        return;
    }
    if (dynamic_cast<GUIInGameEndless*>(screen)) {
        const GameRules* const rules = GameRules::current();
        DriveOnce(rules ? rules->character() : nullptr);
        return;
    }
    if (auto* const home = dynamic_cast<ZK::UI::Multiplayer::GUIMultiplayerHome*>(screen)) {
        // Without m_infinite only a count of zero or less starts a match, so from 0 the home is
        // answered once. With it, each focus of the home starts another.
        if (m_numberMatch > 0 && !m_infinite) return;
        home->QuickMatch();
        ++m_numberMatch;
        return;
    }
    // The race screen is known by its id in the screen table.
    const UI::GUIManager* const manager = UI::GUIManager::instance();
    if (manager && manager->currentGUI() == screen && manager->currentGUIId() == UI::ConstGUI::ingameMultiplayer) {
        const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
        DriveOnce(rules ? rules->character() : nullptr);
    }
}

void TovoUIHelper::DriveOnce(ZorvikCharacter* const runner) {
    // An AI already held is kept. When there is no runner or prefab yet, the field stays null and
    // a later focus tries again.
    if (m_tovoCharacteIAInstance || !runner) return;
    m_tovoCharacteIAInstance = InstantiateIA(runner);
}

TovoCharacterIA* TovoUIHelper::InstantiateIA(ZorvikCharacter* const runner) const {
    const engine::GameObject* const prefab = m_tovoCharacteIA.Get();
    if (!prefab || !runner) return nullptr;
    return TovoCharacterIA::InstantiateOn(*prefab, *runner);
}
