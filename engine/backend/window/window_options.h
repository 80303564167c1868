#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Runner";
};

struct RunOptions {
    // Frames to run; 0 runs until the window is closed.
    int frames = 0;
    // Where the last frame is written as PNG when the run ends; empty for none.
    std::filesystem::path screenshotPath;
};

}  // namespace engine
