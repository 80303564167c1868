/*
 * Answers clock queries from the TimeState of the current world, looked up afresh on each call, so
 * the answers follow a switch of world. The clocks are kept as doubles and mostly narrowed to
 * float here; state() gives the full precision.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {

namespace {
TimeState& Clocks() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() {
    const TimeState& t = Clocks();
    // With a fixed step of 0.02 and a frame of 0.016, code inside a physics step reads 0.02.
    return static_cast<float>(t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(Clocks().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Clocks().fixedDeltaTime); }
// Zero or less becomes 0.0001, so the step stays positive.
void Time::SetFixedDeltaTime(float seconds) { Clocks().fixedDeltaTime = seconds > 0.0f ? seconds : 0.0001; }
float Time::maximumDeltaTime() { return static_cast<float>(Clocks().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { Clocks().maximumDeltaTime = seconds; }
float Time::timeScale() { return static_cast<float>(Clocks().timeScale); }
// Negative scales become 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Clocks().timeScale = scale < 0.0f ? 0.0 : scale; }
float Time::time() {
    const TimeState& t = Clocks();
    return static_cast<float>(t.inFixedTimeStep ? t.fixedTime : t.time);
}
float Time::fixedTime() { return static_cast<float>(Clocks().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(Clocks().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Clocks().realtimeSinceStartup); }
long long Time::frameCount() { return Clocks().frameCount; }
int Time::targetFrameRate() { return Clocks().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Clocks().targetFrameRate = framesPerSecond; }
bool Time::inFixedTimeStep() { return Clocks().inFixedTimeStep; }
const TimeState& Time::state() { return Clocks(); }

}  // namespace engine
