/*
 * Sends one request for a random spawn script when the player's collider enters, then removes the
 * component. The folder and options come from the described fields and are passed on as they are.
 */
#include "track/spawn/spawn_script_changer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/track_texts.h"

void SpawnScriptChanger::OnTriggerEnter(engine::Collider& other) {
    if (m_sent || !other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    // Set before the broadcast, so a further contact before the removal takes effect cannot send a
    // second request.
    m_sent = true;
    Messenger::Broadcast<std::string, SpawnScriptReplaceOptions>(TovoEvent::SpawnerEvents::SetRandomSpawner,
                                                                 m_newSpawnListFolder, options);
    gameObject().world().Destroy(this);
}

void SpawnScriptChanger::Describe(engine::TypeBuilder<SpawnScriptChanger>& type) {
    type.Field("m_newSpawnListFolder", &SpawnScriptChanger::m_newSpawnListFolder)
        .Field("options", &SpawnScriptChanger::options)
        .Field("m_sent", &SpawnScriptChanger::m_sent);
}
