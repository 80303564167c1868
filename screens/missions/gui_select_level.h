#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"
#include "gui/widgets/progress/progress_controller.h"

class Level;

namespace ZK::UI {

// The level popup (29): the chosen level's number, its best progress in stars and the quantity
// its objective needs for the next star. Play enters the level through the loading screen,
// after the trial offer of an outfit set when there is one; close and the back key go back.
class GUISelectLevel : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUISelectLevel, "ZK.UI.GUISelectLevel")
public:
    static void Describe(engine::TypeBuilder<GUISelectLevel>& type);

    // Loads the level last chosen on the map and shows it.
    void Start() override;
    void OnCancel() override;

    void ContinueButtonOnClick();
    void CloseButtonOnClick();
    // The mission run through the loading screen, which then closes the map and this popup.
    void LoadGame();
    void StartStars(Level& level);
    void StartUI(Level& level);

    // The quantity of the next star to earn: first below 1 star, second below 2, third up to 3,
    // else -1.
    static int TargetQuantity(Level& level);

    Level* level() const { return m_level.Get(); }

private:
    engine::Routine StarsNextFrame(engine::Ref<Level> level);

    engine::Ref<ProgressController> m_progressController;
    engine::Ref<Level> m_level;
    engine::Ref<StringTMSettings> m_titleString;
    engine::Ref<StringTMSettings> m_descriptionString;
};

}  // namespace ZK::UI
