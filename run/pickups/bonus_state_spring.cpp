/*
 * Starts a bonus section when the player touches the spring: it hides the pause button and then
 * passes the setting to the current single-player rules.
 */
#include "run/pickups/bonus_state_spring.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "run/rules/i_pause_button.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/a_bonus_setting.h"
#include "track/track_texts.h"

void BonusStateSpring::Describe(engine::TypeBuilder<BonusStateSpring>& type) {
    type.Base<Spring>().Field("m_BonusSetting", &BonusStateSpring::m_BonusSetting);
}

void BonusStateSpring::SetBonusSetting(ABonusSetting* setting) { m_BonusSetting = setting; }

void BonusStateSpring::OnTriggerEnter(engine::Collider& other) {
    // Other colliders that enter the trigger must neither hide the button nor start a section.
    if (other.gameObject().tag() != TrackTexts::kPlayerTag) return;
    // The button is looked up as a world service; without one a warning is logged and the section
    // still starts.
    if (IPauseButton* pause = gameObject().world().services().Find<IPauseButton>()) {
        pause->SetPauseButtonVisible(false);
    } else {
        engine::Log::Warning("BonusStateSpring: no pause button to hide");
    }
    ZK::OfflineGameRules* rules = ZK::OfflineGameRules::current();
    if (!rules) {
        engine::Log::Warning("BonusStateSpring: no single-player rules to start the section");
        return;
    }
    rules->ActiveBonus(m_BonusSetting.Get());
}
