#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "screens/pause/gui_pause.h"

class Level;
class SliderController;
class StringTMSettings;

// The pause screen of mission levels: also the level's number, objective and star bar. Going
// home saves the level's data first.
class GUIPauseMissions : public GUIPause {
    ENGINE_COMPONENT(GUIPauseMissions)
public:
    GUIPauseMissions();
    static void Describe(engine::TypeBuilder<GUIPauseMissions>& type);

    void Start() override;
    // One frame from now the star bar moves towards the level's progress.
    void UpdateLevelProgressBar(Level* level);

    Level* level() const { return m_level.Get(); }

protected:
    void BeforeLeaving(bool restart) override;

private:
    void ShowTexts(Level& level) const;
    engine::Routine MoveBarNextFrame(engine::Ref<Level> level);

    engine::Ref<SliderController> m_levelProgress;
    engine::Ref<Level> m_level;
    engine::Ref<StringTMSettings> m_titleString;
    engine::Ref<StringTMSettings> m_descriptionString;
};
