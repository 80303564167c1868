/*
 * Follows the runner's distance against the stored best, which is read once in Awake and written
 * back when a run is over, restarted or aborted.
 */
#include "run/rules/highscore_checker.h"

#include "foundation/events/messenger.h"
#include "foundation/prefs/file_player_prefs.h"

namespace ZK::Endless {

void HighscoreChecker::Describe(engine::TypeBuilder<HighscoreChecker>& type) {
    type.Field("m_persistenceKey", &HighscoreChecker::m_persistenceKey);
}

void HighscoreChecker::Awake() {
    m_highScore = FilePlayerPrefs::GetFloat(m_persistenceKey, 0.0f);
    Subscribe(true);
}

void HighscoreChecker::OnDestroy() { Subscribe(false); }

void HighscoreChecker::Subscribe(const bool add) {
    m_distance.Set(add);
    m_started.Set(add);
    m_over.Set(add);
    m_restart.Set(add);
    m_aborted.Set(add);
}

void HighscoreChecker::OnRunnedDistanceUpdated(const float distance) {
    // Equalling the best is no record: with a best of 500, a distance of 500 changes nothing and
    // 501 is broadcast.
    if (distance <= m_highScore) return;
    m_highscoreMadeInCurrentRun = true;
    m_highScore = distance;
    Messenger::Broadcast<float>(TovoEvent::EndlessGameModeEvents::HighScoreUpdated, distance);
}

void HighscoreChecker::GameOver() {
    if (m_highScore > 0.0f) FilePlayerPrefs::SetFloat(m_persistenceKey, m_highScore);
}

}  // namespace ZK::Endless
