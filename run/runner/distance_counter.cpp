/*
 * Accumulates the score distance from frame to frame differences of the runner's distance. The
 * tutorial flag gates the sum: Start sets it from the saved progress, and the phase events change
 * it later. Listeners are told of the new sum only when the distance changed.
 */
#include "run/runner/distance_counter.h"

#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"

namespace {

using Tutorial = TovoEvent::TutorialEvents;

}  // namespace

void DistanceCounter::Awake() {
    Messenger::AddListener(Tutorial::BasicPhaseStarted,
                           Callback<TutorialPhase>::Bind<&DistanceCounter::OnBasicPhaseStarted>(this));
    Messenger::AddListener(Tutorial::BasicPhaseCompleted,
                           Callback<TutorialPhase>::Bind<&DistanceCounter::OnBasicPhaseCompleted>(this));
}

void DistanceCounter::OnDestroy() {
    // The callbacks must bind the same object and methods as in Awake to be found.
    Messenger::RemoveListener(Tutorial::BasicPhaseStarted,
                              Callback<TutorialPhase>::Bind<&DistanceCounter::OnBasicPhaseStarted>(this));
    Messenger::RemoveListener(Tutorial::BasicPhaseCompleted,
                              Callback<TutorialPhase>::Bind<&DistanceCounter::OnBasicPhaseCompleted>(this));
}

void DistanceCounter::Start() {
    m_character = GetComponent<ZorvikCharacter>();
    Initialize();
    m_isTutorial = Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(TutorialPhase::MovementTutorial);
}

void DistanceCounter::Initialize() {
    m_distanceSum = 0.0f;
    m_lastDistance = 0.0f;
}

void DistanceCounter::LateUpdate() {
    const ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    const float distance = runner->currentDistance();
    if (!m_isTutorial) {
        // Only the new stretch is scaled, so a changed ratio leaves the earlier sum alone. From 10
        // to 12.5 at a ratio of 2 adds 5; a distance that went down lowers the sum.
        m_distanceSum += m_distanceRatio * (distance - m_lastDistance);
        if (distance != m_lastDistance) {
            Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, m_distanceSum);
        }
    }
    // Also updated during the tutorial, so the stretch run there is not added in one piece when
    // counting resumes.
    m_lastDistance = distance;
}

void DistanceCounter::OnBasicPhaseStarted(const TutorialPhase& /*phase*/) { m_isTutorial = true; }

void DistanceCounter::OnBasicPhaseCompleted(const TutorialPhase& phase) {
    // Completing another phase does not resume counting.
    if (phase == TutorialPhase::MovementTutorial) m_isTutorial = false;
}
