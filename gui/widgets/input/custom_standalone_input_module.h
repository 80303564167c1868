#pragma once

#include "engine/core/type_registry.h"
#include "engine/ui/events/standalone_input_module.h"

// The game's input module: the toolkit's stand-alone pointer and touch module with a switch that
// limits touches to the first one, so that a second finger neither presses a second button nor
// disturbs a drag.
class CustomStandaloneInputModule : public engine::ui::StandaloneInputModule {
    ENGINE_COMPONENT(CustomStandaloneInputModule)
public:
    static void Describe(engine::TypeBuilder<CustomStandaloneInputModule>& type);

    // The module always reports the mouse mode.
    static constexpr int kInputModeMouse = 0;
    int inputMode() const { return kInputModeMouse; }
    bool allowActivationOnMobileDevice() const { return forceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool allow) { forceModuleActive = allow; }
    virtual bool ForceAutoSelect() const { return false; }

    // On: every touch but indirect ones; off: only the touch at index 0, whatever its kind.
    bool m_supportMultiTouch = true;

protected:
    bool ProcessTouchEvents() override;
};
