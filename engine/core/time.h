#pragma once

namespace engine {

// The clocks of one world. Scaled time stands still at time scale 0; unscaled and realtime
// clocks follow the frame deltas the backend feeds. Inside a physics step, delta and time
// read the fixed step, as game code expects.
struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    long long frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedTimeStep = false;
};

// Static access to the current world's clocks.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static long long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool inFixedTimeStep();

    static const TimeState& state();
};

}  // namespace engine
