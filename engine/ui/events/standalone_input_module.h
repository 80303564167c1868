#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/events/pointer_input_module.h"

namespace engine::ui {

// The default input module: the selected object gets its update, navigation moves (with key
// repeat) and submit / cancel; then every direct or stylus touch presses, moves, drags and
// releases over what is under it; without touches the mouse does the same with its three buttons
// and sends the wheel as scroll events. A release over the pressed object clicks it; presses on
// one object within 0.3 s count up the click count.
class StandaloneInputModule : public PointerInputModule {
    ENGINE_COMPONENT(StandaloneInputModule)
public:
    static void Describe(TypeBuilder<StandaloneInputModule>& type);

    bool IsModuleSupported() const override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void UpdateModule() override;
    void Process() override;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    // Navigation repeat while an axis is held: first after repeatDelay s, then this many per second.
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

protected:
    // True when there was any touch this frame.
    virtual bool ProcessTouchEvents();
    // One finger's press, release, move and drag; a lifted finger's data is forgotten.
    void ProcessTouch(const Touch& touch);
    void ProcessTouchPress(PointerEventData& pointer, bool pressed, bool released);
    void ProcessMouseEvent();
    void ProcessMousePress(const MouseButtonEventData& button);
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

private:
    glm::vec2 GetRawMoveVector() const;
    // Starts a press of the pointer on the object under it (shared by touch and mouse).
    void Press(PointerEventData& pointer, GameObject* currentOverGo);
    // Ends the press: up, then click or drop, then end of drag.
    void Release(PointerEventData& pointer, GameObject* currentOverGo);

    float m_prevActionTime = 0.0f;
    glm::vec2 m_lastMoveVector{0.0f};
    int m_consecutiveMoveCount = 0;
    glm::vec2 m_mousePosition{0.0f};
    glm::vec2 m_lastMousePosition{0.0f};
};

}  // namespace engine::ui
