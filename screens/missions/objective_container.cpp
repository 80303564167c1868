/*
 * Fills the star row and the objective text once, in Start, from the Level found in the world;
 * without a level both stay as they were.
 */
#include "screens/missions/objective_container.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "run/rules/levels/level.h"
#include "screens/missions/gui_missions.h"
#include "screens/missions/mission_texts.h"

namespace {

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& objects, const int index, const bool shown) {
    // A list shorter than the star count is allowed: the stars it lacks are skipped.
    if (index >= static_cast<int>(objects.size())) return;
    if (engine::GameObject* const object = objects[static_cast<std::size_t>(index)].Get()) object->SetActive(shown);
}

}  // namespace

void ObjectiveContainer::Start() {
    Level* const level = gameObject().world().FindObjectOfType<Level>();
    if (!level) return;
    const float best = level->maxProgress();
    // A star counts only when fully reached: a best progress of 2.4 fills stars 1 and 2 and leaves
    // 3 empty.
    for (int star = 1; star <= kStars; ++star) ShowStar(star, best >= static_cast<float>(star));
    StringLanguageSettings* const label = m_descriptionString.Get();
    if (!label) return;
    const int quantity = GUIMissions::NextStarQuantity(*level, best);
    label->SetIdString(std::string(MissionTexts::kPauseMissionsIdStart) + level->objectiveDescription(), {quantity});
}

void ObjectiveContainer::ShowStar(const int star, const bool completed) const {
    // The two looks are switched in opposite directions, so a star never shows both.
    SetShown(m_stars, star - 1, !completed);
    SetShown(m_starsCompleted, star - 1, completed);
}
