/*
 * Turns rig calls into a list that tests can search: each overridden move adds its own name
 * through Record. Clearing the list leaves the last impacts and movement values as they were.
 */
#include "testing/character/recording_character_armature.h"

#include <algorithm>

void RecordingCharacterArmature::Describe(engine::TypeBuilder<RecordingCharacterArmature>& type) {
    type.Base<ZK::CharacterArmature>();
}

void RecordingCharacterArmature::Record(std::string_view call) { m_calls.emplace_back(call); }

int RecordingCharacterArmature::CountOf(std::string_view call) const {
    // Whole names are compared, so counting "Crash" does not include "ResetCrashState".
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

void RecordingCharacterArmature::SetRandomJump() { Record("SetRandomJump"); }
void RecordingCharacterArmature::SetRandomSlide() { Record("SetRandomSlide"); }
void RecordingCharacterArmature::SetRandomLaneSwitch() { Record("SetRandomLaneSwitch"); }
void RecordingCharacterArmature::PlayLaneSwitchAnimation() { Record("PlayLaneSwitchAnimation"); }

void RecordingCharacterArmature::Crash(float sideImpact, float forwardImpact) {
    Record("Crash");
    // Only the latest impacts are kept, while the list holds an entry for each crash.
    m_lastSideImpact = sideImpact;
    m_lastForwardImpact = forwardImpact;
}

void RecordingCharacterArmature::ResetCrashState() { Record("ResetCrashState"); }
void RecordingCharacterArmature::BeginIntroAnimation() { Record("BeginIntroAnimation"); }

void RecordingCharacterArmature::EndIntroAnimation(std::optional<Callback<>> callback) {
    Record("EndIntroAnimation");
    // Runs before this method returns, with the call already recorded, so the callback can find it
    // in the list.
    if (callback) (*callback)();
}

