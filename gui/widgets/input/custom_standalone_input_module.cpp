/*
 * Hands touches to the inherited touch handling, either the first alone or all but the indirect
 * ones.
 */
#include "gui/widgets/input/custom_standalone_input_module.h"

#include "engine/input/input.h"

void CustomStandaloneInputModule::Describe(engine::TypeBuilder<CustomStandaloneInputModule>& type) {
    type.Base<engine::ui::StandaloneInputModule>().Field("m_supportMultiTouch",
                                                         &CustomStandaloneInputModule::m_supportMultiTouch);
}

bool CustomStandaloneInputModule::ProcessTouchEvents() {
    const auto touches = input().touches();
    if (!m_supportMultiTouch) {
        if (!touches.empty()) ProcessTouch(touches.front());
        return !touches.empty();
    }
    for (const engine::Touch& touch : touches) {
        if (touch.type != engine::TouchType::Indirect) ProcessTouch(touch);
    }
    // Indirect touches count here too: with a single indirect touch nothing is processed, yet the
    // result is true.
    return !touches.empty();
}
