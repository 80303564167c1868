#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_service.h"
#include "gui/screens/extras.h"

namespace engine::ui {
class Image;
}

// A full-screen black overlay over the screens that fades in and out in real time, with holds
// at full black that the caller releases and callbacks at full black and at the end.
class GUIGradient : public engine::Component {
    ENGINE_COMPONENT(GUIGradient)
public:
    // Creates the overlay "Gradient" over the canvas of the screen manager; the fade runs from
    // the overlay's start. A duration of 0 or less is instant.
    static GUIGradient* ShowGradient(float appearDuration, float solidColorDuration, float disappearDuration,
                                     bool stopBeforeMaxGradient, bool stopAfterMaxGradient,
                                     UI::Action degradedFinishedCallback, UI::Action degradedShowCompleteCallback);
    // Half the duration in, half out; no solid time, holds or callbacks.
    static GUIGradient* ShowGradient(float duration);
    // Releases one hold of the fade created last: the after-hold first, else the before-hold.
    static void ContinueGradient();
    void Continue();

    // The fade created last; null once any fade has finished.
    static GUIGradient* instanceGradient() { return engine::SceneService<GUIGradient>::Current(); }

    void Start() override;

private:
    engine::Routine Fade();
    void SetAlpha(float alpha) const;

    float m_appearDuration = 0.0f;
    float m_colorSolidDuration = 0.0f;
    float m_disappearDuration = 0.0f;
    bool m_stopBeforeMaxGradient = false;
    bool m_stopAfterMaxGradient = false;
    UI::Action m_degradedShowCompleteCallback;
    UI::Action m_degradedFinishedcallback;
    engine::Ref<engine::ui::Image> m_image;
};
