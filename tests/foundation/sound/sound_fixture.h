/*
 * Gives the sound tests a world of their own, a temporary save folder and helpers to start a
 * manager and read back what it did. Tests act on the manager, advance the world frame by frame,
 * and then look at the audio recorder, the mixer levels or the save file. The prefs settings are
 * static, so the constructor sets them anew for each test and both ends reset the store.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/resources/resources.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/register_sound_types.h"
#include "foundation/sound/sound_manager.h"
#include "support/temp_folder.h"

namespace test {

// A headless world with the game's sound manager template and mixer from the data folder, an
// empty save folder for the file store, and an empty audio record.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kTemplate = "Prefabs/Sound/SoundManager";
    static constexpr std::string_view kMixer = "Audio/MainMixer";

    // The members are already constructed when this body runs, so the reset acts while the
    // persistent data path points at the temporary folder. Encryption is off so that ReadSaveFile
    // can be searched as text, and automatic saving is off so that a test can tell a stored value
    // from a saved one.
    SoundFixture() {
        engine::RegisterAudioTypes();
        RegisterSoundTypes();
        FilePlayerPrefs::FileName = "data.dat";
        FilePlayerPrefs::IsEncryptData = false;
        FilePlayerPrefs::AutoSaveData = false;
        FilePlayerPrefs::ResetFilePrefs();
        recorder().Clear();
    }
    // Runs before the members are destroyed, so the temporary folder is still in place during the
    // reset.
    ~SoundFixture() override {
        FilePlayerPrefs::ResetFilePrefs();
    }

    static engine::AudioRecorder& recorder() { return engine::AudioSystem::Current().recorder(); }

    // A manager made from the template: created, not yet started.
    ZK::SoundManager& CreateManager() {
        const engine::GameObject* source = world.resources().LoadTemplate(kTemplate);
        EXPECT_NE(source, nullptr);
        return *world.Instantiate(*source)->GetComponent<ZK::SoundManager>();
    }
    // Created and through its first frame.
    ZK::SoundManager& StartManager() {
        ZK::SoundManager& manager = CreateManager();
        world.Step();
        return manager;
    }
    static engine::AudioSource& SourceOf(const ZK::SoundManager& manager, std::string_view child) {
        return *manager.transform().Find(child)->gameObject().GetComponent<engine::AudioSource>();
    }
    engine::AudioMixer& mixer() { return *world.resources().Load<engine::AudioMixer>(kMixer); }
    float Level(std::string_view parameter) {
        // Starts as NaN, which equals no number, so a parameter that was not read fails the
        // comparison in the test too.
        float value = NAN;
        EXPECT_TRUE(mixer().GetFloat(parameter, value));
        return value;
    }
    std::string ReadSaveFile() const {
        // If the file does not exist the stream yields nothing and the result is an empty string.
        std::ifstream in(FilePlayerPrefs::GetPathToSave(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts 60 frames to the second and rounds to the nearest frame: 0.15 seconds gives 9 frames.
    void RunSeconds(double seconds) { world.StepFrames(static_cast<int>(std::lround(seconds * 60.0))); }
    // The events of one kind sent by one source.
    static std::vector<engine::AudioEvent> EventsOf(engine::AudioEventKind kind, const engine::AudioSource& source) {
        std::vector<engine::AudioEvent> found;
        for (const engine::AudioEvent& event : recorder().Find(kind)) {
            if (event.emitterId == source.GetInstanceID()) found.push_back(event);
        }
        return found;
    }

    // The order of these three matters: the scope needs the folder's path, and the world comes
    // last so that it is destroyed first, while the path is still redirected.
    TempFolder m_saves;
    engine::Paths::Scope m_savesScope{engine::Paths::Folder::PersistentData, m_saves.path()};
    engine::World world;
};

}  // namespace test
