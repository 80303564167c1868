/*
 * Translates audio events into voice commands and hands them to the m_post callback. It remembers
 * each emitter's volume, pitch and mute, the mixer parameters written so far and the loaded
 * samples, because a command carries finished levels where an event may change just one setting.
 * Group paths become small slot numbers, with 0 standing for no group. A slot's gain and pitch are
 * worked out from the parameters of its group and of the groups above it.
 */
#include "engine/audio/audio_playback.h"

#include <algorithm>

#include "engine/audio/voice_mixer.h"
#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"

namespace engine {

namespace {

// The group at `ancestor` or below it.
bool IsWithin(std::string_view path, std::string_view ancestor) {
    // The '/' test keeps "Main/SFX2" out of "Main/SFX". Equal sizes are tested first so that the
    // index stays inside the path.
    return path.starts_with(ancestor) && (path.size() == ancestor.size() || path[ancestor.size()] == '/');
}

}  // namespace

AudioPlayback::AudioPlayback(Post post) : m_post(std::move(post)) {}

const ClipSamples* AudioPlayback::LoadClip(std::string_view clipPath) {
    // A null entry counts as found, so a file that was absent or failed to parse is not read
    // again.
    if (const auto found = m_clips.find(clipPath); found != m_clips.end()) return found->second.get();
    std::unique_ptr<ClipSamples> samples;
    const std::filesystem::path file = Paths::DataPath() / (std::string(clipPath) + ".wav");
    if (const auto bytes = FileSystem::ReadAllBytes(file)) {
        std::string error;
        if (auto parsed = ParseWav(*bytes, error)) {
            samples = std::make_unique<ClipSamples>(std::move(*parsed));
        } else {
            Log::Error("Sound file " + file.string() + ": " + error);
        }
    }
    // The map owns the samples through unique_ptr, so the raw pointer handed out stays valid while
    // the map grows, as long as the entry is kept.
    return m_clips.emplace(std::string(clipPath), std::move(samples)).first->second.get();
}

void AudioPlayback::Handle(const AudioEvent& event) {
    VoiceCommand command;
    command.emitter = event.emitterId;
    switch (event.kind) {
        case AudioEventKind::Play:
        case AudioEventKind::PlayOneShot:
            Play(event);
            return;
        case AudioEventKind::Stop:
            command.kind = VoiceCommand::Kind::Stop;
            break;
        case AudioEventKind::Pause:
            command.kind = VoiceCommand::Kind::Pause;
            break;
        case AudioEventKind::UnPause:
            command.kind = VoiceCommand::Kind::UnPause;
            break;
        case AudioEventKind::Volume:
            // Creates the entry if this emitter has not played yet, so a level set before the
            // first Play is accepted.
            m_emitters[event.emitterId].volume = event.value;
            PostLevel(event.emitterId);
            return;
        case AudioEventKind::Mute:
            m_emitters[event.emitterId].mute = event.value != 0.0f;
            PostLevel(event.emitterId);
            return;
        case AudioEventKind::Pitch:
            m_emitters[event.emitterId].pitch = event.value;
            PostLevel(event.emitterId);
            return;
        case AudioEventKind::MixerFloat:
            SetParameter(event);
            return;
    }
    // Reached by Stop, Pause and UnPause, which need nothing beyond the emitter and the kind.
    m_post(command);
}

void AudioPlayback::Play(const AudioEvent& event) {
    const Emitter emitter{event.volume, event.pitch, event.mute};
    // The event carries the source's full settings, so they replace whatever was remembered.
    m_emitters[event.emitterId] = emitter;
    VoiceCommand command;
    command.emitter = event.emitterId;
    command.kind = event.kind == AudioEventKind::Play ? VoiceCommand::Kind::Play : VoiceCommand::Kind::PlayOneShot;
    command.clip = LoadClip(event.clipPath);
    // For a new group this posts a SetGroup command first, so the group's levels go out ahead of
    // the voice that uses them.
    command.group = GroupSlot(event.groupPath);
    command.scale = event.kind == AudioEventKind::PlayOneShot ? event.value : 1.0f;
    command.level = emitter.mute ? 0.0f : emitter.volume;
    command.pitch = emitter.pitch;
    command.loop = event.loop;
    m_post(command);
}

void AudioPlayback::PostLevel(const int emitter) {
    const Emitter& state = m_emitters[emitter];
    VoiceCommand command;
    command.kind = VoiceCommand::Kind::SetLevel;
    command.emitter = emitter;
    // Mute is sent as level 0 while the volume stays stored, so unmuting brings the old volume
    // back.
    command.level = state.mute ? 0.0f : state.volume;
    command.pitch = state.pitch;
    m_post(command);
}

void AudioPlayback::SetParameter(const AudioEvent& event) {
    // Two mixers may expose the same parameter name, so the mixer's id is part of the match.
    const auto found = std::find_if(m_parameters.begin(), m_parameters.end(), [&event](const Parameter& p) {
        return p.mixer == event.emitterId && p.name == event.parameter;
    });
    if (found != m_parameters.end()) {
        found->value = event.value;
    } else {
        m_parameters.push_back({event.emitterId, event.parameter, event.groupPath, event.parameterKind, event.value});
    }
    // Runs after the value is stored, because PostGroup reads it from m_parameters. A write on
    // "Main/Master" also updates the slot of "Main/Master/SFX". With no matching slot yet, the
    // value waits until GroupSlot creates one.
    for (std::size_t slot = 1; slot <= m_groupPaths.size(); ++slot) {
        if (IsWithin(m_groupPaths[slot - 1], event.groupPath)) PostGroup(static_cast<int>(slot));
    }
}

int AudioPlayback::GroupSlot(std::string_view groupPath) {
    if (groupPath.empty()) return 0;
    const auto found = std::find(m_groupPaths.begin(), m_groupPaths.end(), groupPath);
    if (found != m_groupPaths.end()) return static_cast<int>(found - m_groupPaths.begin()) + 1;
    // Slots run from 1 to kMaxGroups - 1; with a limit of 4 that is 1 to 3. Further groups share
    // slot 0 and get no group levels.
    if (static_cast<int>(m_groupPaths.size()) + 1 >= VoiceMixer::kMaxGroups) return 0;
    // Paths are only appended, so a slot number already sent keeps its meaning.
    m_groupPaths.emplace_back(groupPath);
    const int slot = static_cast<int>(m_groupPaths.size());
    PostGroup(slot);
    return slot;
}

void AudioPlayback::PostGroup(const int slot) {
    const std::string& path = m_groupPaths[static_cast<std::size_t>(slot - 1)];
    VoiceCommand command;
    command.kind = VoiceCommand::Kind::SetGroup;
    command.group = slot;
    // Rebuilds the factors from all stored parameters, so repeated writes do not pile up. Values
    // multiply down the tree: pitch 2 on a parent and 0.5 on its child contribute a factor of 1.
    // Levels are turned from decibels into gains first, so they multiply as well.
    for (const Parameter& parameter : m_parameters) {
        if (!IsWithin(path, parameter.groupPath)) continue;
        if (parameter.kind == AudioParameterKind::Pitch) {
            command.pitch *= parameter.value;
        } else {
            command.scale *= DecibelsToGain(parameter.value);
        }
    }
    m_post(command);
}

}  // namespace engine
