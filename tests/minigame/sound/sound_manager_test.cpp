/*
 * Checks which clips the minigame's sound player starts and how its two switches follow the main
 * game's sound manager. The first fixture has no main manager, so both switches read as off; the
 * second adds the main manager, then a second minigame player beside it. Clips get numbered names,
 * and the tests read back from the audio recorder which of them were played or stopped. A step
 * follows the play calls before the recorder is read.
 */
#include "minigame/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "foundation/register_types.h"
#include "foundation/sound/sound_manager.h"
#include "support/component_fields.h"
#include "support/log_capture.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::ClipList;
using Zorvik::MiniGame::SoundManager;

// The minigame's sound player with named clips in every list, without the main game's manager.
class MiniGameSound : public test::MiniGameWorld {
protected:
    // The fields are set by name, as the scene loader would fill them, so renaming one in the
    // player means changing the string here too.
    MiniGameSound() {
        engine::GameObject* const object = world.CreateGameObject("MiniGame Sound");
        auto* const music = world.CreateGameObject("MusicSource")->AddComponent<engine::AudioSource>();
        auto* const sfx = world.CreateGameObject("SfxSource")->AddComponent<engine::AudioSource>();
        sound = object->AddComponent<SoundManager>();
        test::SetField(*sound, "musicSource", engine::Ref<engine::AudioSource>(music));
        test::SetField(*sound, "sfxSource", engine::Ref<engine::AudioSource>(sfx));
        test::SetField(*sound, "_lightningClips", Clips("Lightning", 3));
        test::SetField(*sound, "_UISounds", Clips("UI", 10));
        test::SetField(*sound, "_inGameMusic", Clips("Track", 2));
    }
    // Names are the prefix and the index: Clips("UI", 10) gives UI0 to UI9, so a recorded event
    // tells which list and entry it came from.
    ClipList Clips(const std::string& name, const int count) {
        ClipList list;
        for (int i = 0; i < count; ++i) {
            // The fixture owns the clips and the list only refers to them. Holding them by
            // unique_ptr keeps their addresses fixed when the vector grows.
            m_clips.push_back(std::make_unique<engine::AudioClip>(name + std::to_string(i), 1.0f));
            list.emplace_back(m_clips.back().get());
        }
        return list;
    }
    std::vector<engine::AudioEvent> Played(const engine::AudioEventKind kind) {
        return world.audio().recorder().Find(kind);
    }

    std::vector<std::unique_ptr<engine::AudioClip>> m_clips;
    SoundManager* sound = nullptr;
};

// Index 2 exists in the list of ten and the other lists are filled as well, so the silence comes
// from the switches and not from a missing clip.
TEST_F(MiniGameSound, WithoutTheMainSoundManagerNothingSoundsAndMusicStaysOff) {
    EXPECT_FALSE(sound->sfxEnabled());
    EXPECT_FALSE(sound->musicEnabled());
    sound->PlayLightning();
    sound->PlayUI(2);
    sound->PlayInGameMusic();
    Steps(2);
    EXPECT_TRUE(Played(engine::AudioEventKind::PlayOneShot).empty());
    EXPECT_TRUE(Played(engine::AudioEventKind::Play).empty());
    EXPECT_EQ(SoundManager::instance(), sound);
}

// The same beside the main game's sound manager, whose switches the minigame's follow.
class MiniGameSoundWithMain : public MiniGameSound {
protected:
    // The base constructor has already made a player without a main manager. The main one is
    // instantiated and stepped before the second player is added, so that player finds it when it
    // starts.
    MiniGameSoundWithMain() {
        RegisterFoundationTypes();
        main = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"))->GetComponent<ZK::SoundManager>();
        Steps(1);
        engine::GameObject* const object = world.CreateGameObject("Second MiniGame Sound");
        auto* const music = world.CreateGameObject("MusicSource")->AddComponent<engine::AudioSource>();
        auto* const sfx = world.CreateGameObject("SfxSource")->AddComponent<engine::AudioSource>();
        withMain = object->AddComponent<SoundManager>();
        test::SetField(*withMain, "musicSource", engine::Ref<engine::AudioSource>(music));
        test::SetField(*withMain, "sfxSource", engine::Ref<engine::AudioSource>(sfx));
        test::SetField(*withMain, "_lightningClips", Clips("Lightning", 3));
        test::SetField(*withMain, "_UISounds", Clips("UI", 10));
        test::SetField(*withMain, "_inGameMusic", Clips("Track", 2));
        test::SetField(*withMain, "_menuMusic", Clips("Menu", 2));
        Steps(1);
        // Forget what the setup recorded, so the tests see only the sounds they ask for.
        world.audio().recorder().Clear();
    }
    // Keeps only one-shots sent by the minigame's effect source, in the order they were played;
    // those from sources with another name are left out.
    std::vector<std::string> OneShots() {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event : Played(engine::AudioEventKind::PlayOneShot)) {
            if (event.emitter == "SfxSource") clips.push_back(event.clip);
        }
        return clips;
    }

    ZK::SoundManager* main = nullptr;
    SoundManager* withMain = nullptr;
};

// Checks both ways: the player starts with the main manager's values, and setting a switch on the
// player changes the main manager too.
TEST_F(MiniGameSoundWithMain, CopiesTheMainSwitchesAndWritesThemThrough) {
    EXPECT_EQ(withMain->sfxEnabled(), main->sfxEnabled());
    EXPECT_EQ(withMain->musicEnabled(), main->musicEnabled());
    withMain->SetSfxEnabled(false);
    EXPECT_FALSE(main->sfxEnabled());
    // Music has to be on and playing first, otherwise switching it off would have nothing to stop
    // and no Stop event would appear.
    withMain->SetMusicEnabled(true);
    withMain->PlayInGameMusic();
    Steps(1);
    ASSERT_FALSE(Played(engine::AudioEventKind::Play).empty());
    withMain->SetMusicEnabled(false);
    Steps(1);
    EXPECT_FALSE(main->musicEnabled());
    EXPECT_FALSE(Played(engine::AudioEventKind::Stop).empty());
}

TEST_F(MiniGameSoundWithMain, LightningNeverPlaysItsThirdClip) {
    // If the third clip could be picked as often as the others, 60 plays would miss it with a
    // chance of (2/3)^60, far below one in a billion, so the random choice does not make this test
    // unsteady.
    for (int i = 0; i < 60; ++i) withMain->PlayLightning();
    Steps(1);
    const std::vector<std::string> played = OneShots();
    ASSERT_EQ(played.size(), 60u);
    const std::set<std::string> distinct(played.begin(), played.end());
    EXPECT_EQ(distinct, (std::set<std::string>{"Lightning0", "Lightning1"}));
}

TEST_F(MiniGameSoundWithMain, AnInterfaceSoundLeavesTheTimeScaleAsItWas) {
    // With time stopped, as in a pause, the sound must still play and the scale must still be 0
    // right after the call.
    engine::Time::SetTimeScale(0.0f);
    withMain->PlayUI(8);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const test::LogCapture log;
    withMain->PlayUI(42);  // no such clip: logged, nothing played
    EXPECT_TRUE(log.Contains("interface sound 42"));
    Steps(1);
    EXPECT_EQ(OneShots(), std::vector<std::string>{"UI8"});
    // The switch is changed on the main manager only, yet the player obeys it: UI9 exists but is
    // not heard, and the count stays at 1.
    main->SetSfxEnabled(false);
    withMain->PlayUI(9);
    Steps(1);
    EXPECT_EQ(OneShots().size(), 1u);
}

}  // namespace
