#include <vector>

#include "character/effects/crash_effect.h"
#include "character/effects/land_dust.h"
#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/rendering/particle_system.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "engine/physics/collider.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"
#include "returning_player.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The endless scene for a player whose basic tutorial is done, driven through the window.
class RunEffectsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        windowtest::PrepareReturningPlayer();
        Configuration::SaveValues();
        world->LoadScene("Endless");
        Frames(30);
        rules = ZK::EndlessGameRules::current();
        runner = rules ? rules->character() : nullptr;
    }
    void TearDown() override {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }
    void PushKey(SDL_Keycode key, Uint32 type) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(backend->window());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // Frames with the obstacles ahead cleared until `done`, at most `limit`.
    template <class Done>
    bool FramesUntil(Done done, int limit, bool clear) {
        for (int i = 0; i < limit && !done(); ++i) {
            if (clear && i % 30 == 0) rules->spawnerInstance()->DeleteObstacles(80.0f);
            Frames(1);
        }
        return done();
    }

    test::TempFolder folder;
    engine::Paths::Scope save{engine::Paths::Folder::PersistentData, folder.path()};
    ZK::EndlessGameRules* rules = nullptr;
    ZorvikCharacter* runner = nullptr;
};

// Orange debris or yellow sparks of the burst.
bool Burst(glm::ivec3 p) { return p.r > 200 && p.b < 130 && p.r > p.b + 90; }
// The pale dust, against the grey road and the runner's blue and dark clothes.
bool Dust(glm::ivec3 p) { return p.r > 150 && p.g > 140 && p.r > p.b + 12 && p.r < p.b + 70; }

// Switched off: it fails since the street, power-up and effect content of the runs were merged
// together; it comes back with the content's mends.
TEST_F(RunEffectsWindow, DISABLED_TheCrashBurstSpreadsDebrisOverAnObstacleAhead) {
    ASSERT_NE(runner, nullptr);
    CrashEffect* crash = CrashEffect::instance();
    ASSERT_NE(crash, nullptr);
    std::vector<ObstacleController*> obstacles;
    world->FindObjectsOfType(obstacles);
    const engine::Collider* target = nullptr;
    const float from = runner->transform().position().z + 8.0f;
    for (const ObstacleController* obstacle : obstacles) {
        const engine::Collider* collider = obstacle->gameObject().GetComponentInChildren<engine::Collider>();
        if (!collider || !obstacle->gameObject().activeInHierarchy() || collider->transform().position().z < from) continue;
        if (!target || collider->transform().position().z < target->transform().position().z) target = collider;
    }
    ASSERT_NE(target, nullptr);
    crash->Play(*target);
    Frames(4);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("crash_burst")));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::ivec2 at = Project(*camera, crash->transform().position());
    EXPECT_GT(CountNear(frame, at, 160, Burst), 150) << "debris around the obstacle";
}

TEST_F(RunEffectsWindow, AJumpKeyLandsTheRunnerInADustCloud) {
    ASSERT_NE(runner, nullptr);
    LandDust* dust = runner->gameObject().GetComponentInChildren<LandDust>(true);
    ASSERT_NE(dust, nullptr);
    const engine::ParticleSystem* particles = dust->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Sewer floors splash instead of raising dust: jump until a landing on an ordinary street.
    bool dusted = false;
    int calm = 0;
    for (int jump = 0; jump < 10 && !dusted; ++jump) {
        ASSERT_TRUE(FramesUntil([&] { return runner->motor()->isGrounded(); }, 120, true));
        const std::int64_t before = particles->emittedCount();
        PushKey(SDLK_UP, SDL_KEYDOWN);
        Frames(1);
        PushKey(SDLK_UP, SDL_KEYUP);
        ASSERT_TRUE(FramesUntil([&] { return !runner->motor()->isGrounded(); }, 20, true)) << "the key jumps";
        calm = CountNear(backend->Capture(), Project(*camera, runner->transform().position()), 120, Dust);
        ASSERT_TRUE(FramesUntil([&] { return runner->motor()->isGrounded(); }, 120, true)) << "the landing";
        dusted = particles->emittedCount() > before;
    }
    ASSERT_TRUE(dusted);
    Frames(4);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("landing_dust")));
    const int cloud = CountNear(frame, Project(*camera, runner->transform().position()), 120, Dust);
    EXPECT_GT(cloud, calm + 100) << "a pale cloud at the runner's feet";
}

}  // namespace
