/*
 * Switches between indexed tutorial panels and, in the overlay variant, runs the countdown that
 * ends with the object's own removal.
 */
#include "screens/tutorial/gui_tutorial_base.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "screens/tutorial/tutorial_texts.h"

void GUITutorialBase::Describe(engine::TypeBuilder<GUITutorialBase>& type) {
    type.Base<UI::GUIBase>().Field("m_GUITutorialPhase", &GUITutorialBase::m_GUITutorialPhase);
}

void GUITutorialBase::ShowTutorialPhase(const int index) const {
    HideAllGui();
    const bool known = index >= 0 && index < static_cast<int>(m_GUITutorialPhase.size());
    // The range test comes before the cast because -1 as std::size_t would be a huge index. An
    // empty slot in the list also yields null, so it ends in the same warning.
    engine::GameObject* const panel = known ? m_GUITutorialPhase[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!panel) {
        engine::Log::Warning(engine::FormatText(TutorialTexts::kNoPhasePanel, {std::to_string(index)}));
        return;
    }
    panel->SetActive(true);
}

void GUITutorialBase::HideAllGui() const {
    for (const engine::Ref<engine::GameObject>& panel : m_GUITutorialPhase) {
        if (engine::GameObject* const shown = panel.Get(); shown && shown->activeSelf()) shown->SetActive(false);
    }
}

void GUITutorialOverlay::Describe(engine::TypeBuilder<GUITutorialOverlay>& type) {
    type.Base<GUITutorialBase>().Field("m_timeWaitToClose", &GUITutorialOverlay::m_timeWaitToClose);
}

void GUITutorialOverlay::Update() {
    if (!m_isFinishTutorial) return;
    // The configured wait is itself used up as the counter: 3.0 at 0.5 per frame reaches 0.0 after
    // six frames, and the strict test destroys the object on the seventh.
    m_timeWaitToClose -= engine::Time::deltaTime();
    if (m_timeWaitToClose < 0.0f) gameObject().world().Destroy(&gameObject());
}
