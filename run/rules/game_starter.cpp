/*
 * Turns the start of the scene into a run, or logs an error and starts nothing when its object
 * carries no rules.
 */
#include "run/rules/game_starter.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/rules/modes_texts.h"

namespace ZK {

void GameStarter::Start() {
    GameRules* rules = gameObject().GetComponent<GameRules>();
    if (!rules) {
        engine::Log::Error(engine::FormatText(ModesTexts::kNoRulesLog, {TypeName(), gameObject().name()}));
        return;
    }
    // Initialize subscribes the rules' handlers; after the broadcasts it would be too late for
    // them to hear either event.
    rules->Initialize();
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
}

}  // namespace ZK
