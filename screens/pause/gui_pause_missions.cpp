/*
 * Shows the current level's number, objective and progress on the pause screen and stops game
 * time. Start looks the level up once and keeps a Ref, which BeforeLeaving uses later to save.
 */
#include "screens/pause/gui_pause_missions.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/format_value.h"
#include "gui/screens/const_gui.h"
#include "gui/widgets/progress/slider_controller.h"
#include "run/rules/levels/level.h"
#include "screens/missions/gui_missions.h"
#include "screens/pause/pause_texts.h"

GUIPauseMissions::GUIPauseMissions()
    : GUIPause({UI::ConstGUI::pauseMissions, UI::ConstGUI::ingameMissions, UI::ConstGUI::levelsMenu}) {}

void GUIPauseMissions::Describe(engine::TypeBuilder<GUIPauseMissions>& type) {
    type.Base<GUIPause>()
        .Field("m_levelProgress", &GUIPauseMissions::m_levelProgress)
        .Field("m_titleString", &GUIPauseMissions::m_titleString)
        .Field("m_descriptionString", &GUIPauseMissions::m_descriptionString);
}

void GUIPauseMissions::Start() {
    GUIPause::Start();
    m_level = gameObject().world().FindObjectOfType<Level>();
    if (Level* const level = m_level.Get()) {
        ShowTexts(*level);
        UpdateLevelProgressBar(level);
    }
    // Comes after the bar's routine has started and also applies when no level is found. That
    // routine waits for a frame rather than for seconds, so a time scale of 0 doesn't hold up its
    // wait.
    engine::Time::SetTimeScale(0.0f);
}

void GUIPauseMissions::ShowTexts(Level& level) const {
    if (StringTMSettings* const title = m_titleString.Get()) title->SetAttribute({Language::FormatValue(level.levelNumber())});
    if (StringTMSettings* const description = m_descriptionString.Get()) {
        // The quantity depends on the best progress so far, while the bar shows the progress of
        // the present run.
        const int quantity = GUIMissions::NextStarQuantity(level, level.maxProgress());
        description->SetIdString(std::string(PauseTexts::kMissionsDescriptionPrefix) + level.objectiveDescription(),
                                 {Language::FormatValue(quantity)});
    }
}

void GUIPauseMissions::UpdateLevelProgressBar(Level* const level) {
    if (level) StartCoroutine(MoveBarNextFrame(engine::Ref<Level>(level)));
}

// The level is passed as a Ref and tested after the wait, because it or the bar may be gone by the
// next frame; the bar then stays as it is.
engine::Routine GUIPauseMissions::MoveBarNextFrame(const engine::Ref<Level> level) {
    co_await engine::WaitForNextFrame();
    SliderController* const bar = m_levelProgress.Get();
    if (bar && level) bar->LerpValueAnimated(level->progress());
}

void GUIPauseMissions::BeforeLeaving(const bool restart) {
    // Only going home saves; a restart leaves the level's data unsaved here. If Start found no
    // level, there is nothing to save.
    if (restart) return;
    if (Level* const level = m_level.Get()) level->SaveData();
}
