/*
 * Loads and unloads scenes from JSON files in a test data folder and checks when the change
 * becomes visible. Load requests only queue work, which steps of the world carry out, so each test
 * requests, steps and then looks objects up by name. A handler logs each finished load, which also
 * shows that failed loads report nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/object_api.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "support/data_folder.h"
#include "support/hook_recorder.h"
#include "support/log_capture.h"

namespace {

using Journal = std::vector<std::string>;

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene file names its component as "HookRecorder", so the type must be registered
        // before Main is loaded.
        engine::RegisterComponent<test::HookRecorder>();
        data.Write("Scenes/Main.json", R"({"objects": [{"name": "Loader", "components": [{"type": "HookRecorder", "fields": {"label": "main"}}]}]})");
        data.Write("Scenes/Home.json", R"({"objects": [{"name": "Menu"}, {"name": "Shop"}]})");
        world.AddSceneLoadedHandler([this](engine::Scene& scene, engine::LoadSceneMode mode) {
            // An additive load is logged with a plus sign: Home gives "Home" when it replaces and
            // "Home+" when it is added.
            loaded.push_back(scene.name() + (mode == engine::LoadSceneMode::Additive ? "+" : ""));
        });
    }

    // Declared before the world and so destroyed after it: the folder and the log stay valid for
    // as long as the world and its handler exist.
    test::DataFolder data;
    Journal loaded;
    engine::World world;
};

TEST_F(Scenes, ReplacingLoadTakesEffectAtTheFrameEndAndKeepsSurvivors) {
    engine::GameObject* keeper = world.CreateGameObject("Keeper");
    engine::DontDestroyOnLoad(*keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the load where a
    // raw pointer would dangle.
    const engine::Ref<engine::GameObject> stale(world.CreateGameObject("Stale"));
    engine::SceneManager::LoadScene("Main");
    EXPECT_TRUE(stale) << "nothing changes before the frame ends";
    world.Step();
    EXPECT_FALSE(stale);
    EXPECT_EQ(world.Find("Keeper"), keeper);
    ASSERT_NE(world.Find("Loader"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(loaded, (Journal{"Main"}));
    world.LoadScene("Home");
    world.Step();
    EXPECT_EQ(world.Find("Loader"), nullptr);
    // The keeper survives a second replacement too, so the mark from DontDestroyOnLoad is not used
    // up by the first.
    EXPECT_EQ(world.Find("Keeper"), keeper);
}

TEST_F(Scenes, AdditiveBackgroundLoadReportsRisingProgressAndKeepsTheFirstScene) {
    world.LoadScene("Main");
    world.Step();
    // Spreads the load over several frames; otherwise there might be no intermediate progress to
    // observe.
    world.SetSceneLoadFrames(3);
    const auto operation = engine::SceneManager::LoadSceneAsync("Home", engine::LoadSceneMode::Additive);
    std::vector<float> progress;
    // The bound of 5 turns a load that doesn't finish into a failed expectation instead of an
    // endless loop.
    for (int i = 0; i < 5 && !operation->isDone(); ++i) {
        world.Step();
        progress.push_back(operation->progress());
    }
    EXPECT_TRUE(operation->isDone());
    // Sorted allows equal neighbours, so progress may pause between frames but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.size(), 3u);
    EXPECT_NE(world.Find("Loader"), nullptr);
    EXPECT_NE(world.Find("Shop"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main") << "an additive load leaves the active scene";
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);

    const auto unload = engine::SceneManager::UnloadSceneAsync("Main");
    world.StepFrames(2);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(world.Find("Loader"), nullptr);
    // With Main gone, the remaining loaded scene takes over as the active one.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home");
}

TEST_F(Scenes, ActivationCanBeHeldBackAtNinetyPercent) {
    const auto operation = world.LoadSceneAsync("Home");
    operation->allowSceneActivation = false;
    // Ten frames are ample for loading, so what holds progress at 0.9 is the flag and not
    // unfinished work. Once the flag is set again, a single step completes the load.
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    operation->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(operation->isDone());
}

TEST_F(Scenes, MissingOrMalformedSceneLoadsNothing) {
    const test::LogCapture log;
    // The first entry is valid and the second is not. "Half" must not appear, so a file that fails
    // partway leaves no objects behind.
    data.Write("Scenes/Broken.json", R"({"objects": [{"name": "Half"}, {"children": 5}]})");
    const engine::Ref<engine::GameObject> existing(world.CreateGameObject("Existing"));
    world.LoadScene("Nowhere");
    world.LoadScene("Broken");
    world.Step();
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(log.Contains("Scenes/Broken"));
    EXPECT_TRUE(existing) << "a failed load replaces nothing";
    EXPECT_EQ(world.Find("Half"), nullptr);
    EXPECT_TRUE(loaded.empty());
}

}  // namespace
