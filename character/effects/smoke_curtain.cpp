/*
 * Spawns short-lived copies of a smoke template through one curtain component per scene, created
 * on demand.
 */
#include "character/effects/smoke_curtain.h"

#include "character/character_texts.h"
#include "engine/math/quaternion.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

SmokeCurtain& SmokeCurtain::Instance() {
    if (SmokeCurtain* const found = engine::SceneService<SmokeCurtain>::Find()) return *found;
    engine::World& world = engine::World::Current();
    SmokeCurtain& created = *world.CreateGameObject("SmokeCurtain")->AddComponent<SmokeCurtain>();
    // Registered so that the next Find returns this curtain instead of a second one being made.
    engine::SceneService<SmokeCurtain>::Register(created);
    return created;
}

void SmokeCurtain::Awake() { m_template = gameObject().world().resources().LoadTemplate(ZK::CharacterTexts::kSmokeCurtain); }

void SmokeCurtain::Play(const engine::Vector3& position) const {
    if (!m_template) return;
    engine::World& world = gameObject().world();
    if (engine::GameObject* const smoke = world.Instantiate(*m_template, position, engine::Quat::identity)) {
        // The removal is scheduled at once, so no handle is kept and overlapping plays each have
        // their own copy.
        world.Destroy(smoke, kSmokeSeconds);
    }
}
