/*
 * One call hands the two base and four skate-park component classes to the engine's
 * RegisterComponent template, one instantiation per class; a class added to the list needs both
 * its header and its line.
 */
#include "track/bonus/register_bonus_types.h"

#include "engine/core/type_registry.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/bonus/a_bonus_setting.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/bonus/skate_park_bonus_setting.h"
#include "track/bonus/skatepark_block_controls.h"
#include "track/bonus/skatepark_finish_line.h"

void RegisterTrackBonusTypes() {
    engine::RegisterComponent<ABonusRules>();
    engine::RegisterComponent<ABonusSetting>();
    engine::RegisterComponent<SkateParkBonusRules>();
    engine::RegisterComponent<SkateParkBonusSetting>();
    engine::RegisterComponent<SkateparkBlockControls>();
    engine::RegisterComponent<SkateparkFinishLine>();
}
