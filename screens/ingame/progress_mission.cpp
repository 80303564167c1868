/*
 * Drains a queue of bar values, moving the slider to each in turn. The lock admits one sequence at
 * a time: a value added during a move is picked up by the running loop, while one added at rest
 * waits for the next start call.
 */
#include "screens/ingame/progress_mission.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/widgets/slider.h"

namespace ZK::GUI {

void ProgressMission::Describe(engine::TypeBuilder<ProgressMission>& type) {
    type.Field("m_progressBar", &ProgressMission::m_progressBar)
        .Field("m_timeMoveNextStar", &ProgressMission::m_timeMoveNextStar)
        .Method("MoveToNextTargets", &ProgressMission::MoveToNextTargets);
}

void ProgressMission::Start() {
    if (engine::ui::Slider* const bar = m_progressBar.Get()) bar->SetNormalizedValue(0.0f);
}

void ProgressMission::OnObjectiveComplete(engine::Component* /*objective*/) { MoveToNextTargets(); }

void ProgressMission::MoveToNextTargets() {
    if (m_lock) return;
    m_lock = true;
    StartCoroutine(MoveSequence());
}

engine::Routine ProgressMission::MoveSequence() {
    while (!listTargets.empty()) {
        const float target = listTargets.front();
        engine::ui::Slider* bar = m_progressBar.Get();
        // Each move starts where the bar stands: from 0.2 to 0.6 over 0.5 s, it reads 0.4 after
        // 0.25 s.
        const float from = bar ? bar->normalizedValue() : 0.0f;
        for (float elapsed = 0.0f; elapsed < m_timeMoveNextStar;) {
            co_await engine::WaitForNextFrame();
            elapsed += engine::Time::deltaTime();
            const float t = std::clamp(elapsed / m_timeMoveNextStar, 0.0f, 1.0f);
            if ((bar = m_progressBar.Get())) bar->SetNormalizedValue(from + (target - from) * t);
        }
        if ((bar = m_progressBar.Get())) bar->SetNormalizedValue(target);
        // Removed only after its move, so an interrupted value is still first in the queue.
        listTargets.pop_front();
    }
    m_lock = false;
}

}  // namespace ZK::GUI
