#pragma once

#include "engine/input/device_orientation.h"

namespace engine {

// The screen of the current world (see Input): size in pixels, dots per inch, the drawing
// orientation and the sleep time-out.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
