#pragma once

#include "screens/revive/a_gui_revive.h"

class SliderController;
class StringTMSettings;

// The missions page: the level's star bar and what is still missing for the next star.
class GUIReviveMissions : public AGUIRevive {
    ENGINE_COMPONENT(GUIReviveMissions)
public:
    static void Describe(engine::TypeBuilder<GUIReviveMissions>& type);

    void Start() override;

private:
    engine::Ref<SliderController> m_levelProgress;
    engine::Ref<StringTMSettings> m_descriptionText;
};
