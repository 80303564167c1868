#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "screens/results/results_character.h"

namespace engine {
class GameObject;
}

// Screen 19, shown when the run made a new high score: the character on its stand in its
// record pose; continue leads to the mode's results.
class GUIHighScore : public UI::GUIBase {
    ENGINE_COMPONENT(GUIHighScore)
public:
    static void Describe(engine::TypeBuilder<GUIHighScore>& type);

    void OpenGUI() override;
    void CloseGUI() override;
    void OnDestroy() override { m_character.Destroy(); }
    void OnCancel() override { ContinueButtonOnClick(); }

    void ContinueButtonOnClick();

    ZorvikCharacter* previewCharacter() const { return m_character.character(); }

private:
    engine::Ref<engine::GameObject> m_pivotCharacter;
    ResultsCharacter m_character;
};
