/*
 * Runs the authored callbacks on contact; it keeps no sent flag and stays in place, so a new entry
 * of the player repeats them.
 */
#include "track/spawn/spawn_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "track/track_texts.h"

void SpawnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    m_callback.Invoke();
}

void SpawnTrigger::Describe(engine::TypeBuilder<SpawnTrigger>& type) {
    type.Field("m_toSpawn", &SpawnTrigger::m_toSpawn).Field("m_callback", &SpawnTrigger::m_callback);
}
