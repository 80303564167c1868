#pragma once

#include "screens/revive/a_gui_revive.h"

class StringTMSettings;

// The endless page: whether the run made a new high score, else the metres still missing.
class GUIReviveEndless : public AGUIRevive {
    ENGINE_COMPONENT(GUIReviveEndless)
public:
    static void Describe(engine::TypeBuilder<GUIReviveEndless>& type);

    void Awake() override;
    void Start() override;

private:
    engine::Ref<StringTMSettings> m_descriptionMetersText;
    engine::Ref<engine::GameObject> m_highScoreTexts;
    engine::Ref<engine::GameObject> m_noHighScoreTexts;
};
