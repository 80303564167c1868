#pragma once

#include "engine/core/routine.h"
#include "gui/screens/gui_base.h"

// Base of every in-run screen (also of the race HUD): its input stays off while a loading
// screen is up, its start subscribes the subclass and tells the ads that a run is on screen.
class GUIInGame : public UI::GUIBase {
    ENGINE_COMPONENT(GUIInGame)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCancel() override {}

    virtual void StartListeners() = 0;
    virtual void RemoveListeners() = 0;

private:
    engine::Routine InputAfterLoading();
};
