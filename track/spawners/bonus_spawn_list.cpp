/*
 * Hands out the templates and modules of a bonus track. Awake groups the templates by type for the
 * lookup by id, while access by index reads the serialized list directly. The last picked module
 * index sits in a world service, so a pick made through one list limits the next pick of another.
 */
#include "track/spawners/bonus_spawn_list.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "track/bonus/bonus_texts.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/obstacles/obstacle_module.h"
#include "track/street/street_controller.h"

void BonusSpawnList::Describe(engine::TypeBuilder<BonusSpawnList>& type) {
    type.Field("m_serializedStreets", &BonusSpawnList::m_serializedStreets)
        .Field("m_serializedTransitions", &BonusSpawnList::m_serializedTransitions)
        .Field("m_serializedObstacles", &BonusSpawnList::m_serializedObstacles);
}

BonusSpawnList::SharedPick& BonusSpawnList::shared() const { return gameObject().world().services().Get<SharedPick>(); }

int BonusSpawnList::lastObstacleIndex() const { return shared().lastObstacleIndex; }

void BonusSpawnList::Awake() {
    if (Configuration::lastCompletedSkateParkTutorialPhase() <= static_cast<int>(SkateParkTutorialPhase::MoveRightStep11)) {
        shared().lastObstacleIndex = -1;
    }
    // Cleared first, so a repeated call does not group the templates twice. A later SetStreets
    // does not reach this grouping.
    m_streets.Clear();
    m_streets.AddAll(m_serializedStreets);
}

StreetController* BonusSpawnList::GetStreetAtIndex(const int i) const {
    const int count = static_cast<int>(m_serializedStreets.size());
    if (count == 0) {
        engine::Log::Warning(engine::FormatText(BonusTexts::kNoStreets, {gameObject().name()}));
        return nullptr;
    }
    // The second modulo brings negative indexes into range: with 3 templates, -1 gives -1, then 2,
    // then 2.
    const int index = ((i % count) + count) % count;
    return m_serializedStreets[static_cast<std::size_t>(index)].Get();
}

bool BonusSpawnList::FinishSpawn() const {
    return shared().lastObstacleIndex >= static_cast<int>(m_serializedObstacles.size());
}

ObstacleModule* BonusSpawnList::GetNextObstacleBonus() {
    const int count = static_cast<int>(m_serializedObstacles.size());
    if (count == 0) {
        engine::Log::Warning(engine::FormatText(BonusTexts::kNoModules, {gameObject().name()}));
        return nullptr;
    }
    int& last = shared().lastObstacleIndex;
    // One draw over the other indexes: those at or after the last pick step over it.
    const bool lastInRange = last >= 0 && last < count;
    // With 4 modules and last at 2, the draw is 0 to 2 and a 2 becomes 3. With one module and last
    // at 0 no candidate is left, so index 0 repeats.
    const int candidates = lastInRange ? count - 1 : count;
    int index = 0;
    if (candidates > 0) {
        index = gameObject().world().random().Range(0, candidates);
        if (lastInRange && index >= last) ++index;
    }
    last = index;
    return m_serializedObstacles[static_cast<std::size_t>(index)].Get();
}
