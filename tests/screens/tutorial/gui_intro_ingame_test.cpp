/*
 * Drives the comic intro shown before a run and checks which clip it plays, how it sets the time
 * scale, and when it hands over to the in-run screen and music. The fixture supplies clips of
 * known length and a game manager that loads a tiny scene, so waits can be counted in frames.
 * MakeIntro activates a fully wired intro, which starts its clip at once; the longer tests then
 * step the world until a state is reached.
 */
#include "screens/tutorial/gui_intro_ingame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_event.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/animation_curve.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "run/game_manager/game_manager.h"
#include "screens/support/screens_world.h"
#include "support/component_fields.h"

namespace {

// The intro over the screen manager, with its three clips, and a game manager whose modes play
// the small scene "Plain".
class IntroIngame : public test::ScreensWorld {
protected:
    IntroIngame() {
        for (const auto& [name, length] : {std::pair{"SequentialIntro", 1.0f}, {"FastIntro", 0.5f}, {"Exit", 0.25f}}) {
            // The curve holds localScale.x at 1 from start to end, so a clip takes up time without
            // changing anything visible.
            clips.push_back(std::make_unique<engine::AnimationClip>(
                name, length, std::vector<engine::ClipCurve>{{"", "localScale.x", engine::AnimationCurve::Linear(0.0f, 1.0f, length, 1.0f)}}));
            clips.back()->SetName(name);
        }
        engine::GameObject* const game = world.CreateGameObject("GameManager");
        // The manager has to survive the scene load that the intro triggers.
        world.DontDestroyOnLoad(*game);
        game->AddComponent<GameManager>()->SetModes({{GameMode::Endless, "Plain"}, {GameMode::Mission, "Plain"}});
        Configuration::SetCurrentGameMode(GameMode::Endless);
    }

    GUIIntroIngame* MakeIntro() {
        engine::GameObject* const object = world.CreateGameObject("Intro");
        // Kept inactive while it is put together: the intro starts working on activation, and
        // m_sequence must be set by then.
        object->SetActive(false);
        object->transform().SetParent(&manager->transform(), false);
        auto* const sequence = object->AddComponent<engine::Animation>();
        // With automatic play off, a clip that is playing was chosen by the intro.
        sequence->playAutomatically = false;
        for (const auto& clip : clips) sequence->AddClip(clip.get());
        auto* const intro = object->AddComponent<GUIIntroIngame>();
        test::SetField(*intro, "m_sequence", engine::Ref<engine::Animation>(sequence));
        object->SetActive(true);
        return intro;
    }
    static engine::Animation& Sequence(const GUIIntroIngame& intro) { return *intro.GetComponent<engine::Animation>(); }

    // The fixture owns the clips; MakeIntro hands raw pointers to the animation.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
};

TEST_F(IntroIngame, TheFirstIntroPlaysTheFullComicAndStoresTheFlagTheNextPlaysTheShortOne) {
    ASSERT_FALSE(FilePlayerPrefs::HasKey("EndlessIntro"));
    // Starting from 0.5 makes the next check meaningful: a scale of 1 can then only come from the
    // intro.
    engine::Time::SetTimeScale(0.5f);
    GUIIntroIngame* const first = MakeIntro();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Sequence(*first).IsPlaying("SequentialIntro"));
    // No frame has been stepped yet, so the flag is stored when the comic starts, not when it
    // ends.
    EXPECT_EQ(FilePlayerPrefs::GetInt("EndlessIntro", 0), 1);
    world.DestroyImmediate(&first->gameObject());

    const GUIIntroIngame* const second = MakeIntro();
    EXPECT_TRUE(Sequence(*second).IsPlaying("FastIntro"));
    EXPECT_FALSE(Sequence(*second).IsPlaying("SequentialIntro"));
}

TEST_F(IntroIngame, ATouchSpeedsTheComicUpUntilTheGameSceneIsLoadedThenExitLeadsToTheInRunScreenOfTheMode) {
    struct Case {
        GameMode mode;
        int inRun;
    };
    for (const Case c : {Case{GameMode::Endless, UI::ConstGUI::ingameEndless}, Case{GameMode::Mission, UI::ConstGUI::ingameMissions}}) {
        Configuration::SetCurrentGameMode(c.mode);
        GUIIntroIngame* const intro = MakeIntro();
        // Six frames use 0.1 s of the full 1 s comic. The other 0.9 s at scale 4 take about 14
        // frames, well within the 30 allowed below.
        Steps(6);
        intro->OnScreenPointerDown();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4.0f);
        // The comic now plays four times faster; then 3 s wait before the load.
        ASSERT_TRUE(StepUntil([&] { return !Sequence(*intro).isPlaying(); }, 30));
        EXPECT_FALSE(intro->ingame());
        // At scale 4 the 3 s wait takes about 45 frames. At scale 1 it would take 180 and exceed
        // the limit of 120, so this also shows that the speed-up lasts through the wait.
        ASSERT_TRUE(StepUntil([&] { return intro->ingame(); }, 120));
        EXPECT_NE(world.GetSceneByName("Plain"), nullptr);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Sequence(*intro).IsPlaying("Exit"));
        intro->OnScreenPointerDown();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a touch after the load changes nothing";
        // The exit clip still has its 0.25 s, or 15 frames, to run before the in-run screen may
        // appear.
        EXPECT_NE(Top(), c.inRun);
        ASSERT_TRUE(StepUntil([&] { return Top() == c.inRun; }, 60)) << static_cast<int>(c.mode);
        world.DestroyImmediate(&intro->gameObject());
    }
}

TEST_F(IntroIngame, TheMenuMusicFadesOutOverTheComicAndTheInGameMusicStartsWhenTheIntroGoes) {
    ZK::SoundManager* const sound = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"))
                                        ->GetComponent<ZK::SoundManager>();
    Steps(1);
    sound->PlayMainMenu();
    // 150 frames are 2.5 s, time for the menu music to be playing before its clip name is read.
    Steps(150);
    engine::AudioRecorder& recorder = engine::AudioSystem::Current().recorder();
    ASSERT_FALSE(recorder.Find(engine::AudioEventKind::Play).empty());
    const std::string menu = recorder.Find(engine::AudioEventKind::Play).back().clip;
    // Cleared so that the first Stop found below belongs to the intro and not to the music's own
    // start-up.
    recorder.Clear();
    const long long start = engine::Time::frameCount();
    GUIIntroIngame* const intro = MakeIntro();
    ASSERT_TRUE(StepUntil([&] { return !recorder.Find(engine::AudioEventKind::Stop).empty(); }, 90));
    // The full comic lasts 1 s: 60 frames.
    EXPECT_NEAR(static_cast<double>(recorder.Find(engine::AudioEventKind::Stop).front().frame - start), 60.0, 2.0);
    recorder.Clear();
    // No step follows, so the in-game music must start during the destruction itself.
    world.DestroyImmediate(&intro->gameObject());
    const auto plays = recorder.Find(engine::AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NE(plays.front().clip, menu);
}

}  // namespace
