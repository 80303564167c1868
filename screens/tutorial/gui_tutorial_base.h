#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace engine {
class GameObject;
}

// A tutorial overlay: one panel per phase, of which at most one is shown.
class GUITutorialBase : public UI::GUIBase {
    ENGINE_COMPONENT(GUITutorialBase)
public:
    static void Describe(engine::TypeBuilder<GUITutorialBase>& type);

    // Hides every shown panel, then shows panel `index`; an index without a panel is logged
    // and leaves every panel hidden.
    void ShowTutorialPhase(int index) const;
    void HideAllGui() const;

    const std::vector<engine::Ref<engine::GameObject>>& phasePanels() const { return m_GUITutorialPhase; }

private:
    std::vector<engine::Ref<engine::GameObject>> m_GUITutorialPhase;
};

// An overlay that removes its own object once its closing panel has been shown for
// `m_timeWaitToClose` seconds of game time.
class GUITutorialOverlay : public GUITutorialBase {
    ENGINE_COMPONENT(GUITutorialOverlay)
public:
    static void Describe(engine::TypeBuilder<GUITutorialOverlay>& type);

    void Update() override;

    bool isFinishTutorial() const { return m_isFinishTutorial; }

protected:
    // From now on the overlay counts down to its removal.
    void FinishTutorial() { m_isFinishTutorial = true; }

private:
    float m_timeWaitToClose = 3.0f;
    bool m_isFinishTutorial = false;
};
