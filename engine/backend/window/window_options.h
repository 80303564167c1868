/*
 * Holds the settings a desktop window opens with, each with a default.
 */
#pragma once

#include <string>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Runner";
};

}  // namespace engine
