/*
 * Swings the head-look weight between 0 and 1 in an endless coroutine. LookOverTime draws the two
 * durations and starts Glances, which reads them from the members at each wait, so every cycle
 * keeps the same rhythm.
 */
#include "store_screens/preview/character_camera_look_over_time.h"

#include "character/ik/character_ik_head_look.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace ZK::GUI {

void CharacterCameraLookOverTime::Describe(engine::TypeBuilder<CharacterCameraLookOverTime>& /*type*/) {}

void CharacterCameraLookOverTime::LookOverTime(const float lookTimeMin, const float lookTimeMax,
                                               const float notLookTimeMin, const float notLookTimeMax,
                                               const float interpolation) {
    // Tested before the draws, so an object without the component takes nothing from the shared
    // random stream.
    if (!GetComponent<CharacterIKHeadLook>()) return;
    engine::RandomGenerator& random = gameObject().world().random();
    m_lookTime = random.Range(lookTimeMin, lookTimeMax);
    m_notLookTime = random.Range(notLookTimeMin, notLookTimeMax);
    StartCoroutine(Glances(interpolation));
}

engine::Routine CharacterCameraLookOverTime::Glances(const float interpolation) {
    while (true) {
        CharacterIKHeadLook* const head = GetComponent<CharacterIKHeadLook>();
        if (!head) co_return;
        head->LerpWeight(0.0f, interpolation);
        co_await engine::WaitForSeconds(m_notLookTime);
        // Looked up again because the component may have gone during the wait; then this turn is
        // skipped and the next pass ends the routine.
        if (CharacterIKHeadLook* const again = GetComponent<CharacterIKHeadLook>()) again->LerpWeight(1.0f, interpolation);
        co_await engine::WaitForSeconds(m_lookTime);
    }
}

}  // namespace ZK::GUI
