#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "gui/screens/extras.h"

// Playback of legacy UI clips that callers run as routines on their own component. The
// real-time forms sample the clip from the real clock, so they run while the time scale is 0.
namespace AnimationExtensions {

// Without useTimeScale: plays the named clip in real time and calls onComplete one frame after
// its end (a looping clip never ends). With it: starts the clip in game time; with an
// onComplete the routine waits for the clip's end and calls it one frame later, without one it
// ends at once.
engine::Routine Play(engine::Ref<engine::Animation> animation, std::string clipName, bool useTimeScale,
                     UI::Action onComplete);
// The same for the animation's first clip.
engine::Routine Play(engine::Ref<engine::Animation> animation, bool useTimeScale, UI::Action onComplete);
// Plays the named clip in real time from `startTime` seconds into it (a clip fast-forwarded as it
// starts) and calls onComplete one frame after its end.
engine::Routine PlayFromTime(engine::Ref<engine::Animation> animation, std::string clipName, float startTime,
                             UI::Action onComplete);
// Makes the named clip the animation's default clip, plays it backwards in real time, from its
// end to its start, and calls onComplete one frame later.
engine::Routine ReverseNonTimeScale(engine::Ref<engine::Animation> animation, std::string clipName,
                                    UI::Action onComplete);

}  // namespace AnimationExtensions
