/*
 * A bomb template is prepared by the fixture, changed by a test where needed, and turned into a
 * live bomb by Light, after which frames are stepped and its state is read. A fuse of n seconds
 * takes about 60 * n frames, and checks are placed a few frames to either side of a change.
 * Changes to the template affect bombs made afterwards, so they come before the call to Light. The
 * tests cover animation speed, timer lights, floor markers, time scale, sound and re-enabling.
 */
#include "minigame/items/bomb_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::BombController;
using Zorvik::MiniGame::GameState;
using Zorvik::MiniGame::GameStateManager;

// A bomb template with an animator, two ground markers (one over the floor of layer 8, one
// over nothing) and four hidden timer lights, made live when the test says.
class Bomb : public test::MiniGameWorld {
protected:
    Bomb() {
        states = Make<GameStateManager>("States");
        engine::GameObject* const floor = world.CreateGameObject("Floor");
        floor->SetLayer(8);
        // Centred on the origin, the floor reaches from -2 to 2 in x and z.
        floor->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 0.2f, 4.0f});
        source = world.CreateTemplateObject("Bomb");
        source->AddComponent<engine::Animator>();
        source->AddComponent<BombController>();
        // Lights looks the four up by these names, and they start switched off so that a light
        // coming on is a visible change.
        for (int i = 1; i <= 4; ++i) Child("timer" + std::to_string(i), {0.0f, 1.0f, 0.0f})->SetActive(false);
    }
    // The child is parented to the template, so bombs made later get a copy of it. The position is
    // set after parenting and is relative to the bomb.
    engine::GameObject* Child(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* const child = world.CreateTemplateObject(name);
        child->transform().SetParent(&source->transform(), false);
        child->transform().SetLocalPosition(at);
        return child;
    }
    BombController* Light(const float explosionTime) {
        engine::GameObject* const live = world.Instantiate(*source);
        auto* const bomb = live->GetComponent<BombController>();
        // The fuse is set after the copy is made but before a frame runs, so no time has yet been
        // counted against it.
        bomb->explosionTime = explosionTime;
        return bomb;
    }
    std::vector<bool> Lights(const BombController& bomb) const {
        std::vector<bool> on;
        // activeSelf is the light's own switch and does not depend on whether the bomb is active.
        // Find must succeed for all four names, as its result is used unchecked.
        for (int i = 1; i <= 4; ++i) on.push_back(bomb.transform().Find("timer" + std::to_string(i))->gameObject().activeSelf());
        return on;
    }

    GameStateManager* states = nullptr;
    engine::GameObject* source = nullptr;
};

TEST_F(Bomb, ItsAnimationSpeedsUpAsTheFuseRunsOutAndThenItExplodes) {
    BombController* const bomb = Light(5.0f);
    EXPECT_FALSE(bomb->exploded);
    struct Case {
        int frames;  // from the start
        float speed;
        bool exploded;
    };
    int done = 0;
    // The fuse ends at frame 300. The first four rows lie on both sides of the speed changes, at
    // about 3 s (frame 180) and 4 s (frame 240), and the last two on both sides of the blast.
    for (const Case c : {Case{170, 0.5f, false}, Case{190, 1.5f, false}, Case{235, 1.5f, false}, Case{250, 2.5f, false},
                         Case{298, 2.5f, false}, Case{302, 2.5f, true}}) {
        // The rows count from the start, so the steps are differences: 170 first, then 20 to reach
        // 190.
        Steps(c.frames - done);
        done = c.frames;
        EXPECT_FLOAT_EQ(bomb->animator()->speed, c.speed) << c.frames;
        EXPECT_EQ(bomb->exploded, c.exploded) << c.frames;
    }
}

TEST_F(Bomb, TheSpaceVariantsLightsComeOnEverySecondThenBlinkUntilTheBlast) {
    BombController* const plain = Light(5.0f);
    // The flag is set on the template once the plain bomb exists, so the second bomb has it and
    // the first does not. Both then run through the same frames.
    source->GetComponent<BombController>()->space = true;
    BombController* const spaced = Light(5.0f);
    struct Change {
        int frame;
        std::vector<bool> lights;
    };
    std::vector<Change> changes;
    std::vector<bool> last = Lights(*spaced);
    // Only frames where the pattern differs from the last one are recorded. 360 frames run a
    // second past the blast, so blinking that went on too long would show up in the list.
    for (int frame = 1; frame <= 360; ++frame) {
        Steps(1);
        if (Lights(*spaced) == last) continue;
        last = Lights(*spaced);
        changes.push_back({frame, last});
    }
    // The checks below index the first six changes, so the list must be that long.
    ASSERT_GE(changes.size(), 6u);
    // One more light for each of the first four changes, then all off and all on again, the start
    // of the blinking.
    const std::vector<std::vector<bool>> order{{true, false, false, false}, {true, true, false, false},
                                               {true, true, true, false},  {true, true, true, true},
                                               {false, false, false, false}, {true, true, true, true}};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(changes[i].lights, order[i]) << i;
    for (int second = 1; second <= 4; ++second) {
        // The lights are due at frames 60, 120, 180 and 240. Entry 0 holds light 1, hence second -
        // 1.
        EXPECT_NEAR(changes[static_cast<std::size_t>(second - 1)].frame, 60 * second, 6) << "light " << second;
    }
    EXPECT_NEAR(changes[4].frame - changes[3].frame, 6, 1) << "blinking every 0.1 s";
    // The blast is due at frame 300, and the ten extra frames allow for timing by whole frames.
    EXPECT_LE(changes.back().frame, 310) << "the blinking ends with the blast";
    EXPECT_TRUE(spaced->exploded);
    EXPECT_EQ(Lights(*plain), std::vector<bool>(4, false)) << "the plain bomb has no lights";
}

TEST_F(Bomb, MarkersShowOnlyOverTheFloorAndFadeIn) {
    engine::GameObject* const over = Child("Over", {0.0f, 0.0f, 0.0f});
    // At x = 10 it is well clear of the floor, whose edge is at 2.
    engine::GameObject* const off = Child("Off", {10.0f, 0.0f, 0.0f});
    for (engine::GameObject* const marker : {over, off}) marker->AddComponent<engine::SpriteRenderer>()->color = {1, 0, 0, 1};
    // The template lists its own children, and the live bomb is expected to have renderers for its
    // own copies, in the same order: index 0 is Over and index 1 is Off.
    source->GetComponent<BombController>()->spriteTransforms = {over, off};
    Steps(1);  // the floor's collider joins the physics world
    BombController* const bomb = Light(2.0f);
    ASSERT_EQ(bomb->spriteRenderers().size(), 2u);
    EXPECT_TRUE(bomb->spriteRenderers()[0]->gameObject().activeSelf());
    EXPECT_FALSE(bomb->spriteRenderers()[1]->gameObject().activeSelf()) << "no floor within 6 units below";
    Steps(1);
    const engine::Color shown = bomb->spriteRenderers()[0]->color;
    EXPECT_FLOAT_EQ(shown.r, 1.0f) << "the colour is kept";
    // One frame into a 2 s fuse this is 2 * 0.01667 / 2, about 0.0167, so the marker starts almost
    // invisible.
    EXPECT_NEAR(shown.a, 2.0f * (1.0f / 60.0f) / 2.0f, 1e-4f) << "the alpha it held, times 2 elapsed / fuse";
}

TEST_F(Bomb, AtTimeScaleZeroTheFuseHolds) {
    engine::Time::SetTimeScale(0.0f);
    BombController* const bomb = Light(1.0f);
    // Two seconds of frames, twice the fuse, would have set it off if it ran on real time.
    Steps(120);
    EXPECT_FALSE(bomb->exploded);
    EXPECT_FLOAT_EQ(bomb->elapsedTime, 0.0f);
    engine::Time::SetTimeScale(1.0f);
    // The full second is still to run after the hold, and 65 frames just cover it.
    Steps(65);
    EXPECT_TRUE(bomb->exploded);
}

TEST_F(Bomb, ItsSoundPausesWithTheGameAndResumesOnceTimeRuns) {
    source->AddComponent<engine::AudioSource>();
    BombController* const bomb = Light(5.0f);
    // At 10 s the clip is longer than the test, so a silent source means it was paused and not
    // that it ran out.
    const auto clip = std::make_unique<engine::AudioClip>("fuse", 10.0f);
    auto* const sound = bomb->GetComponent<engine::AudioSource>();
    sound->SetClip(clip.get());
    sound->Play();
    states->ChangeGameState(GameState::Paused);
    EXPECT_FALSE(sound->isPlaying());
    // Time is stopped before the state goes back to InGame, so that the return to the game and the
    // return of time can be told apart.
    engine::Time::SetTimeScale(0.0f);
    states->ChangeGameState(GameState::InGame);
    Steps(3);
    EXPECT_FALSE(sound->isPlaying()) << "waits for the time scale";
    engine::Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(Bomb, DisablingStopsTheFuseAndEnablingStartsItAfresh) {
    BombController* const bomb = Light(1.0f);
    Steps(40);
    bomb->gameObject().SetActive(false);
    // 40 + 60 frames exceed the fuse of 60, so a fuse still running while disabled would have gone
    // off.
    Steps(60);
    EXPECT_FALSE(bomb->exploded);
    bomb->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(bomb->elapsedTime, 0.0f);
    // 40 + 50 frames would also be past the fuse if the earlier time were kept. Counted afresh, 50
    // are too few and the 65 reached below are enough.
    Steps(50);
    EXPECT_FALSE(bomb->exploded);
    Steps(15);
    EXPECT_TRUE(bomb->exploded);
}

}  // namespace
