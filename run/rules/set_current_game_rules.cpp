/*
 * Makes the rules component on its own object the scene's registered one in Awake, then lets the
 * first Update do its screen and mode work once, behind the flag `e`.
 */
#include "run/rules/set_current_game_rules.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/rules/game_rules.h"
#include "run/rules/modes_texts.h"

void SetCurrentGameRules::Awake() {
    GameRules* rules = gameObject().GetComponent<GameRules>();
    if (!rules) {
        engine::Log::Error(engine::FormatText(ModesTexts::kNoRulesLog, {TypeName(), gameObject().name()}));
        return;
    }
    engine::SceneService<GameRules>::Register(*rules);
}

void SetCurrentGameRules::Update() {
    if (e) return;
    // Without a GUI manager the screen is skipped for good, since the flag is set either way.
    if (UI::GUIManager* screens = UI::GUIManager::instance()) screens->ReplaceUI(UI::ConstGUI::ingameEndless);
    Configuration::SetCurrentGameMode(GameMode::Test);
    e = true;
}
