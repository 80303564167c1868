/*
 * Registers the bot driver and the auto-play helper as engine components.
 */
#include "race/bots/register_bots_types.h"

#include "engine/core/type_registry.h"
#include "race/bots/tovo_character_ia.h"
#include "race/support/tovo_ui_helper.h"

void RegisterRaceBotsTypes() {
    engine::RegisterComponent<TovoCharacterIA>();
    engine::RegisterComponent<TovoUIHelper>();
}
