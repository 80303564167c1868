/*
 * Places one weighted template at one weighted spot, on Start if so configured or whenever Spawn
 * is called. Both draws go through WeightedPick, which needs a non-empty list, so Spawn and
 * GetTransform check for emptiness before drawing.
 */
#include "track/chance/chance_spawner.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "track/chance/chance_texts.h"

namespace {

// The first entry whose running total of weights exceeds r x the total, r drawn in 0..1; the
// last entry when none does first. The list is not empty.
template <class Entry>
const Entry& WeightedPick(const std::vector<Entry>& entries, float Entry::*weight) {
    float total = 0.0f;
    for (const Entry& entry : entries) total += entry.*weight;
    const float target = engine::Random::value() * total;
    float running = 0.0f;
    for (const Entry& entry : entries) {
        running += entry.*weight;
        // The strict comparison keeps a leading zero weight from winning when r is 0: with weights
        // 0 and 2 the target is 0, and the first running total above it is 2.
        if (running > target) return entry;
    }
    // Reached when r is 1, since the target then equals the full total and no running total
    // exceeds it.
    return entries.back();
}

}  // namespace

void ChanceSpawner::Describe(engine::TypeBuilder<ChanceSpawner>& type) {
    type.Field("m_objectsToSpawn", &ChanceSpawner::m_objectsToSpawn)
        .Field("m_positionsToSpawn", &ChanceSpawner::m_positionsToSpawn)
        .Field("m_spawnOnStart", &ChanceSpawner::m_spawnOnStart);
}

void ChanceSpawner::Start() {
    if (m_spawnOnStart) Spawn();
}

void ChanceSpawner::Spawn() {
    if (m_objectsToSpawn.empty() || m_positionsToSpawn.empty()) {
        engine::Log::Warning(engine::FormatText(ChanceTexts::kNothingToSpawn, {gameObject().name()}));
        return;
    }
    const ChanceSpawnable& chosen = WeightedPick(m_objectsToSpawn, &ChanceSpawnable::spawnChance);
    const engine::GameObject* const source = chosen.toSpawn.Get();
    if (!source) {
        engine::Log::Warning(engine::FormatText(ChanceTexts::kMissingTemplate, {gameObject().name()}));
        return;
    }
    engine::GameObject* const copy = gameObject().world().Instantiate(*source, GetTransform(), false);
    // Set after the copy has its parent, so the values are relative to the spot and the template's
    // own offset and rotation are dropped.
    copy->transform().SetLocalPosition(engine::Vector3(0.0f));
    copy->transform().SetLocalRotation(engine::Quat::identity);
}

engine::Transform* ChanceSpawner::GetTransform() const {
    if (m_positionsToSpawn.empty()) return nullptr;
    // Draws again on each call, so two calls may return different spots.
    engine::GameObject* const object = WeightedPick(m_positionsToSpawn, &ChanceSpawnPosition::chance).posTransform.Get();
    return object ? &object->transform() : nullptr;
}
