#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// The two-game splash shown while the game loads: the player closes it, or taps its Continue
// button once that is shown; either way the view then removes its own object.
class DoubleView : public engine::Component {
    ENGINE_COMPONENT(DoubleView)
public:
    static void Describe(engine::TypeBuilder<DoubleView>& type);

    // The remote switch "double_crosspromotion_active".
    static bool IsDoubleCrosspromotionActive();

    void ShowContinueButton() const;
    bool IsInfoPanelActive() const;

    void CloseOnClick();
    void ContinueOnClick();

    std::function<void()> onClose;
    std::function<void()> onContinue;

private:
    void Finish(const std::function<void()>& action);

    engine::Ref<engine::GameObject> m_continueButton;
    engine::Ref<engine::GameObject> m_infoPanel;
};
