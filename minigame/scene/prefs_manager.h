#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

// The minigame's settings: the input layout in use (the d-pad, 4, whenever the scene starts)
// and the tutorial flag of the save store. First wins; a later one destroys itself.
class PrefsManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(PrefsManager, "Zorvik.MiniGame.PrefsManager")
public:
    static constexpr int kDefaultControl = 4;

    static void Describe(engine::TypeBuilder<PrefsManager>& type) { type.Method("SetControl", &PrefsManager::SetControl); }
    static PrefsManager* Instance();

    // Writes "control_selected" and makes v the layout in use.
    void SetControl(int v);
    int GetControl() const { return m_controlType; }
    // The main game's sound manager exists and has its effects on.
    static bool GetSound();
    // The tutorial has not been completed yet.
    static bool IsModeTutorial();
    // Marks the tutorial done and saves the store at once.
    static void SetTutorialCompleted();

    void Awake() override;
    void OnDestroy() override;

private:
    int m_controlType = kDefaultControl;
};

}  // namespace Zorvik::MiniGame
