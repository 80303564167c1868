/*
 * Drives the sound manager through play calls, switches, pause messages, database replacements and
 * scene changes, and judges it by recorded audio events, source state and mixer levels. Music runs
 * on one source with fades that advance by frame, so those tests step the world and check shortly
 * before and after the expected moment. Stored switches are read when a manager starts, which is
 * why some tests write them before StartManager. The recorder keeps events from the start of a
 * test unless the test clears it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object_api.h"
#include "engine/core/scene_manager.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/audio_id.h"
#include "foundation/sound/sound_fixture.h"
#include "support/data_folder.h"

namespace {

using engine::AudioEventKind;
using GameState = TovoEvent::GameStateEvents;
using ZK::AudioID;
using ZK::SoundManager;

class SoundManagerTest : public test::SoundFixture {
protected:
    engine::AudioClip* Clip(const std::string& path) { return world.resources().Load<engine::AudioClip>(path); }
    // Frames until the music is at full volume, at most `limit`.
    int FramesUntilFullVolume(const engine::AudioSource& music, int limit = 1000) {
        // Counts from 1, so the result is the number of frames stepped. The -1 after the limit is
        // far from the frame counts expected below and makes the comparison fail.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (music.volume() == 1.0f) return frame;
        }
        return -1;
    }
    std::vector<std::string> PlayedClips(const engine::AudioSource& source) const {
        std::vector<std::string> clips;
        for (const auto& event : EventsOf(AudioEventKind::Play, source)) clips.push_back(event.clip);
        return clips;
    }
};

TEST_F(SoundManagerTest, AFreshInstallPlaysEffectsInterfaceSoundsAndMusic) {
    SoundManager& manager = StartManager();
    EXPECT_EQ(SoundManager::Instance(), &manager);
    EXPECT_TRUE(manager.sfxEnabled());
    EXPECT_TRUE(manager.musicEnabled());
    // On these mixer parameters 0 is the level for switched on and -80 the level for silent.
    EXPECT_EQ(Level("sfxVol"), 0.0f);
    EXPECT_EQ(Level("UIVol"), 0.0f);
    EXPECT_FALSE(SourceOf(manager, "Music").mute());

    manager.PlayButtonGeneric();
    manager.PlayDoubleReward();
    manager.PlayOneShotSfx(Clip("Sounds/Character/Jump"));
    manager.PlayMainMenu();

    // Interface sounds and effects go out as one-shots on two different sources. Music is a plain
    // Play on its own source, so it is looked up under another event kind.
    const auto ui = EventsOf(AudioEventKind::PlayOneShot, SourceOf(manager, "UI"));
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_EQ(ui[0].clip, "ButtonGeneric");
    EXPECT_EQ(ui[1].clip, "DoubleReward");
    const auto sfx = EventsOf(AudioEventKind::PlayOneShot, SourceOf(manager, "SFX"));
    ASSERT_EQ(sfx.size(), 1u);
    EXPECT_EQ(sfx[0].clip, "Jump");
    EXPECT_EQ(PlayedClips(SourceOf(manager, "Music")), std::vector<std::string>{"MenuGeneric"});
}

TEST_F(SoundManagerTest, EveryInterfaceSoundPlaysItsOwnClip) {
    SoundManager& manager = StartManager();
    manager.PlayButtonGeneric();
    manager.PlayBuyNoCoins();
    manager.PlayBuyUpgrade();
    manager.PlayChangeSkin();
    manager.PlayDragInScroll();
    manager.PlayBuyComplete();
    manager.PlayShowStar();
    manager.PlayDoubleReward();
    std::vector<std::string> clips;
    for (const auto& event : EventsOf(AudioEventKind::PlayOneShot, SourceOf(manager, "UI"))) clips.push_back(event.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"ButtonGeneric", "BuyNoCoins", "BuyUpgrade", "ChangeSkin", "Scroll",
                                               "BuyComplete", "ShowStar", "DoubleReward"}));
}

TEST_F(SoundManagerTest, InGameTracksRotateForTheWholeLifeOfTheManager) {
    SoundManager& manager = StartManager();
    // One run more than there are tracks, so the fourth has to come round to the first again. Each
    // run lasts longer than the half-second fade.
    for (int run = 0; run < 4; ++run) {
        manager.PlayInGame(0.5f);
        RunSeconds(1.0);
    }
    EXPECT_EQ(PlayedClips(SourceOf(manager, "Music")),
              (std::vector<std::string>{"RockNRoll", "Groovin", "Sport", "RockNRoll"}));
}

TEST_F(SoundManagerTest, TheMenuTrackIsNotRestartedWhileItIsOnTheSource) {
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    manager.PlayMainMenu();
    RunSeconds(1.0);
    manager.PlayMainMenu();
    // Passing the clip that is already on the source must change nothing either. One Play event
    // and a position of about one second show that neither call restarted it.
    manager.PlayMusicClip(music.clip(), 1.0f);
    EXPECT_EQ(EventsOf(AudioEventKind::Play, music).size(), 1u);
    EXPECT_NEAR(music.time(), 1.0f, 0.02f);

    manager.PlayMenuAlternative();
    EXPECT_EQ(PlayedClips(music), (std::vector<std::string>{"MenuGeneric", "MenuCharacterSpecific"}));
}

TEST_F(SoundManagerTest, FadesRunOnRealTimeAndFasterWhenTheGameIsSpedUp) {
    struct Case {
        double timeScale;
        float startVolume;
        float duration;
        double seconds;
    };
    // Scales of 0 and 0.25 still need the full two seconds, while a scale of 2 halves them. At 60
    // frames a second the rows come to 120, 120, 120, 60 and 60 frames.
    const Case cases[] = {
        {1.0, 0.0f, 2.0f, 2.0},
        {0.0, 0.0f, 2.0f, 2.0},
        {0.25, 0.0f, 2.0f, 2.0},
        {2.0, 0.0f, 2.0f, 1.0},
        {1.0, 0.5f, 2.0f, 1.0},  // from half volume: half way through already
    };
    SoundManager& manager = StartManager();
    engine::AudioSource& music = SourceOf(manager, "Music");
    // Two tracks take turns because a clip already on the source is not started again, which would
    // leave no fade to measure.
    const char* tracks[] = {"Sounds/Music/RockNRoll", "Sounds/Music/Groovin"};
    int next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", from " << c.startVolume << " over "
                                        << c.duration);
        world.time().timeScale = c.timeScale;
        music.SetVolume(c.startVolume);
        manager.PlayMusicClip(Clip(tracks[next++ % 2]), c.duration);
        // The fade's first step takes the frame it starts in.
        EXPECT_NEAR(FramesUntilFullVolume(music) + 1, c.seconds * 60.0, 1.5);
        world.time().timeScale = 1.0;
        RunSeconds(0.1);
    }
    music.SetVolume(0.0f);
    // A duration of zero must reach full volume inside the call, as no frame is stepped before the
    // check. It also has to avoid a division by the duration.
    manager.PlayMusicClip(Clip(tracks[next % 2]), 0.0f);
    EXPECT_EQ(music.volume(), 1.0f);
}

TEST_F(SoundManagerTest, ANotANumberVolumeFadesInFromSilence) {
    SoundManager& manager = StartManager();
    engine::AudioSource& music = SourceOf(manager, "Music");
    music.SetVolume(NAN);
    manager.PlayMainMenu();
    // The first volume event is the NaN set by the test itself, the second is the reset to zero
    // and the third is the first step of the fade. One frame of a two-second fade adds about
    // 0.008, well under the 0.05 limit. Arithmetic on the NaN would stay NaN and the fade would
    // not get anywhere.
    const auto volumes = EventsOf(AudioEventKind::Volume, music);
    ASSERT_GE(volumes.size(), 3u);
    EXPECT_EQ(volumes[1].value, 0.0f);
    EXPECT_GT(volumes[2].value, 0.0f);
    EXPECT_LT(volumes[2].value, 0.05f);
}

TEST_F(SoundManagerTest, MusicOffFadesOutOverTwoSecondsThenMutesWhilePlayingOn) {
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    manager.PlayMainMenu();
    RunSeconds(3.0);
    ASSERT_EQ(music.volume(), 1.0f);

    manager.SetMusicEnabled(false);
    // The default passed here is 1, so reading 0 proves that the switch was stored.
    EXPECT_EQ(FilePlayerPrefs::GetInt("musicEnabled", 1), 0);
    RunSeconds(1.0);
    EXPECT_NEAR(music.volume(), 0.5f, 0.03f);
    // Brings the fade to 1.9 seconds, just before its end, and the next run to 2.1. The mute must
    // fall between the two.
    RunSeconds(0.9);
    EXPECT_FALSE(music.mute());
    RunSeconds(0.2);
    EXPECT_TRUE(music.mute());
    EXPECT_EQ(music.volume(), 0.0f);
    // The source is muted but not stopped, so its clip goes on underneath.
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundManagerTest, MusicOnDuringTheFadeOutCancelsTheMuteAndRestartsTheClipFromItsLevel) {
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    manager.PlayMainMenu();
    RunSeconds(3.0);
    manager.SetMusicEnabled(false);
    RunSeconds(1.0);
    const float level = music.volume();
    ASSERT_NEAR(level, 0.5f, 0.03f);

    manager.SetMusicEnabled(true);
    EXPECT_EQ(FilePlayerPrefs::GetInt("musicEnabled", 0), 1);
    // The second Play event is the restart: the clip begins at zero again, while the volume goes
    // on from where the fade-out had left it.
    EXPECT_EQ(PlayedClips(music), (std::vector<std::string>{"MenuGeneric", "MenuGeneric"}));
    EXPECT_EQ(music.time(), 0.0f);
    EXPECT_GE(music.volume(), level);
    // From about half volume the fade-in needs about one second more.
    RunSeconds(0.9);
    EXPECT_LT(music.volume(), 1.0f);
    RunSeconds(0.2);
    EXPECT_EQ(music.volume(), 1.0f);
    // Runs well past the moment when the cancelled fade-out would have muted the source.
    RunSeconds(3.0);
    EXPECT_FALSE(music.mute());
    EXPECT_EQ(music.volume(), 1.0f);
    // Looking at the recorded events also catches a mute that was set and taken back between two
    // checks.
    for (const auto& event : EventsOf(AudioEventKind::Mute, music)) EXPECT_EQ(event.value, 0.0f);
}

TEST_F(SoundManagerTest, AFadeOutFromALowerLevelIsShorterInProportion) {
    SoundManager& manager = StartManager();
    engine::AudioSource& music = SourceOf(manager, "Music");
    music.SetVolume(0.0f);
    manager.PlayMainMenu();
    RunSeconds(1.0);  // half way through the 2 s fade-in
    const float level = music.volume();
    ASSERT_NEAR(level, 0.5f, 0.03f);

    manager.MuteMusic();
    // The fade-out may take its first step inside the call. That is about 0.008 at this speed, so
    // the volume may be slightly lower but must not jump.
    EXPECT_LE(music.volume(), level);
    EXPECT_GT(music.volume(), level - 0.03f);
    // A fade from full volume takes two seconds, so one from `level` takes level * 2, or about one
    // second from 0.5. The test stops 0.1 seconds before that end and then goes 0.05 seconds past
    // it.
    RunSeconds(level * 2.0 - 0.1);
    EXPECT_FALSE(music.mute());
    RunSeconds(0.15);
    EXPECT_TRUE(music.mute());
}

TEST_F(SoundManagerTest, StopMainMenuFadesOutThenStops) {
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    manager.PlayMainMenu();
    RunSeconds(3.0);
    manager.StopMainMenu(0.5f);
    // Looks at 0.4 and then at 0.55 seconds, on both sides of the half-second fade, so a stop at
    // the start of the fade would fail.
    RunSeconds(0.4);
    EXPECT_TRUE(music.isPlaying());
    RunSeconds(0.15);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(EventsOf(AudioEventKind::Stop, music).size(), 1u);
}

TEST_F(SoundManagerTest, WithMusicOffTracksChangeAndRotateButDoNotPlay) {
    // Must come before StartManager, since the manager takes the stored switch when it starts.
    FilePlayerPrefs::SetInt("musicEnabled", 0);
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    EXPECT_FALSE(manager.musicEnabled());
    EXPECT_TRUE(music.mute());

    manager.PlayMainMenu();
    EXPECT_EQ(music.clip()->name(), "MenuGeneric");
    // With music off the clip on the source still changes and the rotation still moves on, as the
    // next PlayInGame shows by giving Groovin.
    manager.PlayInGame();
    EXPECT_EQ(music.clip()->name(), "RockNRoll");
    manager.ContinueIngame(0.5f);
    EXPECT_TRUE(PlayedClips(music).empty());

    manager.PlayInGame();
    // Switching on plays the clip that is on the source at that moment, not the tracks that were
    // chosen while music was off.
    manager.SetMusicEnabled(true);
    EXPECT_EQ(PlayedClips(music), std::vector<std::string>{"Groovin"});
    EXPECT_FALSE(music.mute());
}

TEST_F(SoundManagerTest, AStoredSwitchOtherThanOneReadsAsOff) {
    // Just the value 1 is expected to mean on. Code that tested for nonzero would read this 2 as
    // on.
    FilePlayerPrefs::SetInt("musicEnabled", 2);
    FilePlayerPrefs::SetInt("sfxEnabled", 1);
    SoundManager& manager = StartManager();
    EXPECT_FALSE(manager.musicEnabled());
    EXPECT_TRUE(manager.sfxEnabled());
}

TEST_F(SoundManagerTest, ContinueIngameReplaysTheLastTrackFromItsStart) {
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    manager.ContinueIngame(0.5f);  // nothing on the source and no track yet: the next track
    manager.PlayMainMenu();
    RunSeconds(2.0);
    // The menu track is on the source now, so this has to go back to the remembered in-game track
    // instead of taking the next one.
    manager.ContinueIngame(0.5f);
    EXPECT_EQ(PlayedClips(music), (std::vector<std::string>{"RockNRoll", "MenuGeneric", "RockNRoll"}));
    EXPECT_EQ(music.time(), 0.0f);
    // Gives the second track and not the third, which shows that continuing did not move the
    // rotation.
    manager.PlayInGame();
    EXPECT_EQ(music.clip()->name(), "Groovin");
}

TEST_F(SoundManagerTest, TheEffectsSwitchSetsBothLevelsAndIsStoredWithoutSaving) {
    SoundManager& manager = StartManager();
    manager.SetSfxEnabled(false);
    EXPECT_FALSE(manager.sfxEnabled());
    EXPECT_EQ(Level("sfxVol"), -80.0f);
    EXPECT_EQ(Level("UIVol"), -80.0f);
    EXPECT_EQ(FilePlayerPrefs::GetInt("sfxEnabled", 1), 0);
    // The value is in the store but not in the file, because automatic saving is off in the
    // fixture and nothing has called Save.
    EXPECT_EQ(ReadSaveFile().find("sfxEnabled"), std::string::npos);

    manager.SetSfxEnabled(true);
    EXPECT_EQ(Level("sfxVol"), 0.0f);
    EXPECT_EQ(Level("UIVol"), 0.0f);
    EXPECT_EQ(FilePlayerPrefs::GetInt("sfxEnabled", 0), 1);
    // Checks each recorded write and not just the final level, so a value between silent and full
    // would fail as well.
    for (const auto& write : recorder().Find(AudioEventKind::MixerFloat)) {
        EXPECT_TRUE(write.value == 0.0f || write.value == -80.0f) << write.parameter << " " << write.value;
    }
}

TEST_F(SoundManagerTest, SavedEffectsOffSilencesEffectsAndInterfaceAtStart) {
    FilePlayerPrefs::SetInt("sfxEnabled", 0);
    const SoundManager& manager = StartManager();
    EXPECT_FALSE(manager.sfxEnabled());
    EXPECT_EQ(Level("sfxVol"), -80.0f);
    EXPECT_EQ(Level("UIVol"), -80.0f);
}

TEST_F(SoundManagerTest, SwitchesAreWrittenByTheNextConfigurationSaveAndReadAfterARestart) {
    Configuration::Reset();
    SoundManager& manager = StartManager();
    // Saves once first, so that the unsaved changes seen below can come just from the two
    // switches.
    ASSERT_TRUE(FilePlayerPrefs::Save());
    manager.SetSfxEnabled(false);
    manager.SetMusicEnabled(false);
    EXPECT_TRUE(FilePlayerPrefs::HasUnsavedChanges());

    // The pause and quit save of the game: no configuration entry changed, the switches did.
    Configuration::SaveValues();
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
    EXPECT_NE(ReadSaveFile().find("sfxEnabled"), std::string::npos);
    EXPECT_NE(ReadSaveFile().find("musicEnabled"), std::string::npos);
    // Drops the values held in memory, so the reads that follow have to come from the file. Their
    // default of 1 would show if the file held nothing.
    FilePlayerPrefs::ResetFilePrefs();
    Configuration::Reset();
    EXPECT_EQ(FilePlayerPrefs::GetInt("sfxEnabled", 1), 0);
    EXPECT_EQ(FilePlayerPrefs::GetInt("musicEnabled", 1), 0);

    // The old manager has to go first, because a second one in the same world removes itself as a
    // duplicate.
    engine::DestroyImmediate(&manager.gameObject());
    const SoundManager& restarted = StartManager();
    EXPECT_FALSE(restarted.sfxEnabled());
    EXPECT_FALSE(restarted.musicEnabled());
    EXPECT_TRUE(SourceOf(restarted, "Music").mute());
    EXPECT_EQ(Level("sfxVol"), -80.0f);
}

TEST_F(SoundManagerTest, PauseSilencesEffectsUntilTheTimeScaleReachesATenth) {
    StartManager();
    world.time().timeScale = 0.0;
    Messenger::Broadcast<>(GameState::GamePaused);
    EXPECT_EQ(Level("sfxVol"), -80.0f);

    // The resume message arrives while the time scale is still 0, so the manager has to wait and
    // look at the scale again in later frames. At 0.05 it still waits; at 0.1 the next frame
    // brings the effects back.
    Messenger::Broadcast<>(GameState::GameResumed);
    world.StepFrames(10);
    EXPECT_EQ(Level("sfxVol"), -80.0f);
    world.time().timeScale = 0.05;
    world.StepFrames(10);
    EXPECT_EQ(Level("sfxVol"), -80.0f);
    world.time().timeScale = 0.1;
    world.Step();
    EXPECT_EQ(Level("sfxVol"), 0.0f);
    for (const auto& write : recorder().Find(AudioEventKind::MixerFloat)) {
        // Skips the levels set when the manager started. After that, pause and resume may write
        // the effects level alone and leave the interface level as it is.
        if (write.frame > 1) {
            EXPECT_EQ(write.parameter, "sfxVol");
        }
    }
    EXPECT_EQ(Level("UIVol"), 0.0f);
}

TEST_F(SoundManagerTest, AbortRestoresEffectsAsResumeDoesAndOnlyWhenTheyAreOn) {
    SoundManager& manager = StartManager();
    Messenger::Broadcast<>(GameState::GamePaused);
    Messenger::Broadcast<>(GameState::GameAborted);
    EXPECT_EQ(Level("sfxVol"), 0.0f);  // the time scale is 1: restored at once

    // With the switch off, the resume must not raise the level, even though the time scale is 1
    // and nothing has to be waited for.
    manager.SetSfxEnabled(false);
    Messenger::Broadcast<>(GameState::GamePaused);
    Messenger::Broadcast<>(GameState::GameResumed);
    world.StepFrames(5);
    EXPECT_EQ(Level("sfxVol"), -80.0f);
}

TEST_F(SoundManagerTest, EffectsSwitchedOffWhileTheResumeWaitsStayOff) {
    SoundManager& manager = StartManager();
    world.time().timeScale = 0.0;
    Messenger::Broadcast<>(GameState::GamePaused);
    Messenger::Broadcast<>(GameState::GameResumed);
    // Switches off while the restore is still pending. When the scale goes back to 1 the restore
    // has to respect the switch as it is then, not as it was at the time of the message.
    manager.SetSfxEnabled(false);
    world.time().timeScale = 1.0;
    world.StepFrames(3);
    EXPECT_EQ(Level("sfxVol"), -80.0f);
}

TEST_F(SoundManagerTest, ASoundIdWithoutRecordPlaysNothing) {
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    // No record has this id, so the source must stay without a clip.
    manager.PlayMainMenu(2.0f, ID(0x10005U));
    EXPECT_EQ(music.clip(), nullptr);
    // Empties the manager's sound records, so that even a known interface sound finds none. The
    // null clips after it must be ignored in the same way.
    manager.soundDatabase()->data().clear();
    manager.PlayButtonGeneric();
    manager.PlayOneShot(nullptr);
    manager.PlayOneShotSfx(nullptr);
    EXPECT_TRUE(recorder().Find(AudioEventKind::Play).empty());
    EXPECT_TRUE(recorder().Find(AudioEventKind::PlayOneShot).empty());
}

TEST_F(SoundManagerTest, ReplacementsCopyPathsByIdIntoTheWorkingCopyOnly) {
    SoundManager& manager = StartManager();
    const engine::AudioSource& music = SourceOf(manager, "Music");
    manager.PlayInGame();
    const std::size_t records = manager.musicDataBase()->data().size();

    Tovo::DAO::SoundDataBase setMusic;
    // The first override uses an id that already has a record and the second one that has none.
    // The first changes a path and the second adds a record, which gives records + 1 below. The
    // null replacement that follows must not alter anything.
    setMusic.data().emplace_back(static_cast<int>(AudioID::Music::InGame::Groovin));
    setMusic.data().back().ChangePath("Sounds/Music/MenuCharacterSpecific");
    setMusic.data().emplace_back(0x7777);
    setMusic.data().back().ChangePath("Sounds/Music/Sport");
    manager.ReplaceMusicDataBase(&setMusic);
    manager.ReplaceMusicDataBase(nullptr);

    Tovo::DAO::SoundDataBase* working = manager.musicDataBase();
    EXPECT_EQ(working->data().size(), records + 1);
    EXPECT_EQ(working->GetDataById(static_cast<int>(AudioID::Music::InGame::Groovin))->GetPath(),
              "Sounds/Music/MenuCharacterSpecific");
    EXPECT_EQ(working->GetDataById(0x7777)->GetPath(), "Sounds/Music/Sport");
    EXPECT_EQ(music.clip()->name(), "RockNRoll");  // what plays goes on
    EXPECT_TRUE(music.isPlaying());
    // Groovin is next in the rotation. Its id now leads to the replaced path, so the new clip
    // shows up just when the track is chosen.
    manager.PlayInGame();
    EXPECT_EQ(music.clip()->name(), "MenuCharacterSpecific");

    // The shared database must still have its old size and path. A manager that edited it in place
    // would carry the override into later users.
    auto* defaults = Tovo::DAO::SoundDataBase::Instance();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->data().size(), records);
    EXPECT_EQ(defaults->GetDataById(static_cast<int>(AudioID::Music::InGame::Groovin))->GetPath(),
              "Sounds/Music/Groovin");

    // Without overrides this returns the working copy to the defaults: the added record is gone
    // and the path is back.
    manager.ReplaceDefaultMusicDataBase(nullptr);
    EXPECT_EQ(manager.musicDataBase()->data().size(), records);
    EXPECT_EQ(manager.musicDataBase()->GetDataById(static_cast<int>(AudioID::Music::InGame::Groovin))->GetPath(),
              "Sounds/Music/Groovin");

    // Effects and music have separate working copies, so an id added to one must not be found in
    // the other.
    manager.ReplaceSoundDataBase(&setMusic);
    EXPECT_EQ(manager.soundDatabase()->GetDataById(0x7777)->GetPath(), "Sounds/Music/Sport");
    EXPECT_EQ(manager.musicDataBase()->GetDataById(0x7777), nullptr);
}

TEST_F(SoundManagerTest, ReplaceDefaultMusicAppliesTheGivenOverridesToAFreshCopy) {
    SoundManager& manager = StartManager();
    Tovo::DAO::SoundDataBase first;
    first.data().emplace_back(0x1111);
    manager.ReplaceMusicDataBase(&first);
    Tovo::DAO::SoundDataBase second;
    second.data().emplace_back(0x2222);
    manager.ReplaceDefaultMusicDataBase(&second);
    // The first override has to disappear, because the second set is applied to a fresh copy of
    // the defaults and not on top of the earlier result.
    EXPECT_EQ(manager.musicDataBase()->GetDataById(0x1111), nullptr);
    EXPECT_NE(manager.musicDataBase()->GetDataById(0x2222), nullptr);
}

TEST_F(SoundManagerTest, ASecondManagerInANewSceneRemovesItselfAndTheFirstPlaysOn) {
    // Copies the game's data into a folder of its own, so that the extra scene can be added beside
    // the real prefabs and clips without writing into the original.
    const std::filesystem::path gameData = engine::Paths::DataPath();
    const test::DataFolder data;
    std::filesystem::copy(gameData, data.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    data.Write("Scenes/SoundTwice.json", R"({"objects": [{"template": "Prefabs/Sound/SoundManager"}]})");
    SoundManager& first = StartManager();
    const engine::AudioSource& music = SourceOf(first, "Music");
    first.PlayInGame();
    RunSeconds(1.0);

    engine::SceneManager::LoadScene("SoundTwice");
    world.Step();  // the scene is loaded at the end of this frame: its copy is created
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 2u);
    // The duplicate exists for a moment and needs further frames to remove itself, so the count is
    // checked once before and once after.
    world.StepFrames(2);

    EXPECT_EQ(SoundManager::Instance(), &first);
    const auto managers = engine::FindObjectsOfType<SoundManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers.front(), &first);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(EventsOf(AudioEventKind::Stop, music).empty());
    // One second of play plus the three frames stepped since gives 1.05, so the track went on
    // without a gap or a restart.
    EXPECT_NEAR(music.time(), 1.05f, 0.02f);

    recorder().Clear();
    Messenger::Broadcast<>(GameState::GamePaused);
    // One pause gives one mixer write. Two would mean that the removed manager still listens to
    // the messages.
    EXPECT_EQ(recorder().Find(AudioEventKind::MixerFloat).size(), 1u);
}

TEST_F(SoundManagerTest, EachWorldHasItsOwnManager) {
    SoundManager& first = StartManager();
    engine::World other;
    {
        // Makes the other world current until the end of the block. Instance follows the current
        // world, so it must be null here although the first manager still exists.
        const engine::World::Scope scope(other);
        EXPECT_EQ(SoundManager::Instance(), nullptr) << "another world's manager is not this one's";
        const engine::GameObject* source = other.resources().LoadTemplate(kTemplate);
        ASSERT_NE(source, nullptr);
        // Held through a Ref and not a plain reference, because the test asks after the first
        // frame whether the manager is still there.
        const engine::Ref<SoundManager> second = other.Instantiate(*source)->GetComponent<SoundManager>();
        other.Step();
        ASSERT_TRUE(second) << "the first world's manager does not make it a duplicate";
        EXPECT_EQ(SoundManager::Instance(), second.Get());
    }
    // Selects the first world by name, so the last check does not depend on which world is current
    // after the block.
    const engine::World::Scope scope(world);
    EXPECT_EQ(SoundManager::Instance(), &first);
}

TEST_F(SoundManagerTest, ADestroyedManagerLeavesNoInstanceAndNoHandlers) {
    SoundManager& manager = StartManager();
    engine::DestroyImmediate(&manager.gameObject());
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    // Clears the record after the destruction, so that an event found below can only come from a
    // handler left behind.
    recorder().Clear();
    Messenger::Broadcast<>(GameState::GamePaused);
    EXPECT_TRUE(recorder().events().empty());

    // A new manager can take the empty place and is not treated as a duplicate of the destroyed
    // one.
    SoundManager& next = StartManager();
    EXPECT_EQ(SoundManager::Instance(), &next);
}

}  // namespace
