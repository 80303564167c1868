/*
 * Adds the level's objective to the shared revive page. After the base Start it looks up the
 * level, works out the quantity missing for the next star and moves the star bar.
 */
#include "screens/revive/gui_revive_missions.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/format_value.h"
#include "gui/widgets/progress/slider_controller.h"
#include "run/rules/levels/level.h"
#include "screens/revive/revive_texts.h"

namespace {

// The quantity of the next star: 0 once every star is won.
int NextStarThreshold(const Level& level) {
    // Progress is counted in stars, so 1.4 means the first star is won and the second star's
    // quantity is the next goal.
    const float progress = level.progress();
    if (progress < 1.0f) return level.firstStarQuantity();
    if (progress < 2.0f) return level.secondStarQuantity();
    if (progress < 3.0f) return level.thirdStarQuantity();
    return 0;
}

}  // namespace

void GUIReviveMissions::Describe(engine::TypeBuilder<GUIReviveMissions>& type) {
    type.Base<AGUIRevive>()
        .Field("m_levelProgress", &GUIReviveMissions::m_levelProgress)
        .Field("m_descriptionText", &GUIReviveMissions::m_descriptionText);
}

void GUIReviveMissions::Start() {
    AGUIRevive::Start();
    const Level* const level = gameObject().world().FindObjectOfType<Level>();
    // Without a level the text and the bar stay as they are, while the revive buttons are already
    // set up.
    if (!level) return;
    if (StringTMSettings* const label = m_descriptionText.Get()) {
        // The cast drops the fraction: a goal of 50 with 32.5 reached gives 17.
        const int missing = static_cast<int>(static_cast<float>(NextStarThreshold(*level)) - level->progressQuantity());
        label->SetIdString(std::string(ReviveTexts::kMissionsDescriptionPrefix) + level->objectiveDescription(),
                           {Language::FormatValue(missing)});
    }
    if (SliderController* const bar = m_levelProgress.Get()) bar->LerpValueAnimated(level->progress());
}
