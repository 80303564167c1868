/*
 * Turns the player's first contact into one request carrying the folder name, and leaves the
 * choice of script to the listeners.
 */
#include "track/spawn/spawn_script_restorer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/track_texts.h"

void SpawnScriptRestorer::OnTriggerEnter(engine::Collider& other) {
    if (m_sent || !other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    // The flag goes up before the handlers run, so a contact they cause returns at the guard
    // above.
    m_sent = true;
    Messenger::Broadcast<std::string>(TovoEvent::SpawnerEvents::RestorePreviousSpawner, m_newSpawnListFolder);
    gameObject().world().Destroy(this);
}

void SpawnScriptRestorer::Describe(engine::TypeBuilder<SpawnScriptRestorer>& type) {
    type.Field("m_newSpawnListFolder", &SpawnScriptRestorer::m_newSpawnListFolder)
        .Field("m_sent", &SpawnScriptRestorer::m_sent);
}
