#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace engine::ui {
class Slider;
}

namespace ZK::GUI {

// A bar that moves, one queued value after the other, to each value over a fixed time.
class ProgressMission : public engine::Component {
    ENGINE_COMPONENT_NAMED(ProgressMission, "ZK.GUI.ProgressMission")
public:
    static void Describe(engine::TypeBuilder<ProgressMission>& type);

    void Start() override;
    // A sequence cut short by the object's deactivation releases the lock.
    void OnDisable() override { m_lock = false; }

    // Queues a normalised bar value for the next move sequence.
    void AddTarget(float value) { listTargets.push_back(value); }
    // Both start the move sequence unless one is running (the argument is not used).
    void OnObjectiveComplete(engine::Component* objective);
    void MoveToNextTargets();

    bool moving() const { return m_lock; }

private:
    engine::Routine MoveSequence();

    engine::Ref<engine::ui::Slider> m_progressBar;
    float m_timeMoveNextStar = 0.5f;
    bool m_lock = false;
    std::deque<float> listTargets;
};

}  // namespace ZK::GUI
