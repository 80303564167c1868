/*
 * Compares two distances along the track path, the marker's own and the runner's, to decide when a
 * tutorial step begins. Start measures the marker once and looks up the runner and park rules.
 * Update polls them each frame until its single broadcast has gone out.
 */
#include "track/tutorial/skate_park_tutorial_point.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/path/path_controller.h"

namespace {

const PathController* Path(engine::World& world) { return engine::SceneService<PathController>::Current(world); }

}  // namespace

void SkateParkTutorialPoint::Describe(engine::TypeBuilder<SkateParkTutorialPoint>& type) {
    type.Field("m_TutorialPhase", &SkateParkTutorialPoint::m_TutorialPhase);
}

void SkateParkTutorialPoint::Start() {
    if (const PathController* path = Path(gameObject().world())) m_PointDistance = path->GetDistance(transform().position());
    if (const ZK::OfflineGameRules* rules = ZK::OfflineGameRules::current()) {
        m_ZorvikCharacter = rules->character();
        // Bonus rules of another type make the cast null, and Update then returns early.
        m_SkateParkBonusRules = dynamic_cast<SkateParkBonusRules*>(rules->bonusRules());
    }
}

void SkateParkTutorialPoint::Update() {
    const SkateParkBonusRules* park = m_SkateParkBonusRules.Get();
    const ZorvikCharacter* runner = m_ZorvikCharacter.Get();
    if (m_BroadcastSended || !park || !runner) return;
    // Keeps the steps in order: a marker whose phase has value 3 goes on only while the park
    // reports 2.
    if (static_cast<int>(park->tutorialPhase()) + 1 != static_cast<int>(m_TutorialPhase)) return;
    const PathController* path = Path(gameObject().world());
    // A runner exactly level with the marker has not passed it yet.
    if (!path || path->GetDistance(runner->transform().position()) <= m_PointDistance) return;
    Messenger::Broadcast<SkateParkTutorialPhase>(TovoEvent::TutorialEvents::SkateParkPhaseStarted, m_TutorialPhase);
    m_BroadcastSended = true;
}
