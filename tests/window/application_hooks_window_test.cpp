/*
 * Pushes hand-made SDL events into the backend's queue and checks which application hooks a
 * component receives, and in what order. The probe writes one word per hook into a journal owned
 * by the fixture, which the first test reads after running frames. The other test gives the run a
 * frame limit and compares the PNG it leaves behind with the backend's own capture.
 */
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class AppProbe : public engine::Component {
    ENGINE_COMPONENT(AppProbe)
public:
    // Borrowed from the fixture and dereferenced by each hook, so it is assigned right after
    // AddComponent, before any frame runs.
    std::vector<std::string>* journal = nullptr;
    void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { journal->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }
};

class ApplicationHooksWindow : public WindowTest {
protected:
    // The event is only queued here; the probe hears of it when a later Frames or Run handles the
    // queue.
    void Push(Uint32 type, Uint8 windowEvent = 0) const {
        SDL_Event event{};
        event.type = type;
        event.window.windowID = SDL_GetWindowID(backend->window());
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    }
    std::vector<std::string> journal;
};

TEST_F(ApplicationHooksWindow, LosingAndRegainingFocusPauseAndResumeAndClosingTheWindowQuitsTheRun) {
    world->CreateGameObject("Probe")->AddComponent<AppProbe>()->journal = &journal;
    Frames(1);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    // Both events wait in the queue for the same frame. Losing focus gives blur then pause, and
    // regaining it mirrors that with resume then focus.
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(world->time().frameCount, 2);
    journal.clear();
    Push(SDL_QUIT);
    EXPECT_EQ(backend->Run(0), 0);
    EXPECT_EQ(journal, std::vector<std::string>{"quit"});
    EXPECT_TRUE(world->quitting());
}

TEST_F(ApplicationHooksWindow, ARunWithAFrameLimitWritesItsLastFrameAsPng) {
    test::TempFolder folder;
    world->CreateGameObject("Camera")->AddComponent<engine::Camera>()->backgroundColor = {1.0f, 0.5f, 0.0f, 1.0f};
    const std::filesystem::path shot = folder.path() / "shot.png";
    backend->SetScreenshotPath(shot);
    EXPECT_EQ(backend->Run(3), 0);
    EXPECT_EQ(world->time().frameCount, 3);
    const std::optional<engine::RgbaImage> image = engine::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, windowtest::kWidth);
    EXPECT_EQ(image->height, windowtest::kHeight);
    const glm::ivec3 pixel = Pixel(*image, {10, 10});
    EXPECT_EQ(pixel.r, 255);
    // 0.5 * 255 is 127.5, which may land on 127 or 128.
    EXPECT_NEAR(pixel.g, 128, 1);
    EXPECT_EQ(pixel.b, 0);
    EXPECT_EQ(image->pixels, backend->Capture().pixels);
}

}  // namespace
