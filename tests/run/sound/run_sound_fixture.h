#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_event.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/register_engine_types.h"
#include "engine/resources/resources.h"
#include "foundation/register_types.h"
#include "foundation/sound/sound_manager.h"
#include "run/sound/sound_character.h"
#include "../runner/runner_fixture.h"
#include "../support/run_services.h"
#include "support/log_capture.h"

namespace test {

// A runner on a long street with the game's sound manager in the world (made first, as the
// runner's sounds need it when they are created), an empty save folder and an empty audio
// record.
class RunSoundTest : public RunnerTest {
protected:
    explicit RunSoundTest(const bool withManager = true) : services(world) {
        engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        recorder().Clear();
        if (withManager) {
            const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Sound/SoundManager");
            EXPECT_NE(source, nullptr);
            if (source) manager = world.Instantiate(*source)->GetComponent<ZK::SoundManager>();
        }
        Street(600.0f);
        Box("Apron", {0.0f, -0.1f, -10.0f}, {9.0f, 0.2f, 20.0f}, "Floor");
        SpawnRunner();
        sound = runner ? runner->soundCharacter() : nullptr;
    }

    static engine::AudioRecorder& recorder() { return engine::AudioSystem::Current().recorder(); }

    // The clips played once on the runner's source of that name, in order.
    static std::vector<std::string> Played(std::string_view source) {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event : recorder().Find(engine::AudioEventKind::PlayOneShot, source)) {
            clips.push_back(event.clip);
        }
        return clips;
    }
    // Every one-shot of the runner's sounds, as "<source>:<clip>".
    static std::vector<std::string> AllPlayed() {
        std::vector<std::string> clips;
        for (const engine::AudioEvent& event : recorder().Find(engine::AudioEventKind::PlayOneShot)) {
            clips.push_back(event.emitter + ":" + event.clip);
        }
        return clips;
    }
    engine::AudioSource& Source(std::string_view name) const {
        return *sound->transform().Find("Sounds/" + std::string(name))->gameObject().GetComponent<engine::AudioSource>();
    }
    engine::Animator& animator() const { return *sound->gameObject().GetComponent<engine::Animator>(); }

    RunServices services;
    ZK::SoundManager* manager = nullptr;
    ZK2::Sound::SoundCharacter* sound = nullptr;
    LogCapture log;
};

}  // namespace test
