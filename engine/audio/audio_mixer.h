#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_event.h"
#include "engine/resources/asset.h"

namespace engine {

// A bus of the mixer; sources send their output to one. The master group has no parent.
struct AudioMixerGroup {
    std::string name;
    std::string parent;
};

// A float of a group that scripts may read and write by name (a level in dB, a pitch ratio).
struct AudioMixerParameter {
    std::string name;
    std::string group;
    float value = 0.0f;
    AudioParameterKind kind = AudioParameterKind::Volume;
};

// The mixer: its groups and exposed parameters. Every write goes to the audio backend.
// Resource file: {"groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}],
//                 "exposed": [{"name": "sfxVol", "group": "SFX", "value": 0},
//                             {"name": "pitchSfx", "group": "SFX", "value": 1, "kind": "pitch"}]}
// A parameter is a level in dB unless its "kind" is "pitch".
class AudioMixer : public Asset {
public:
    AudioMixer(std::vector<AudioMixerGroup> groups, std::vector<AudioMixerParameter> parameters);

    // False when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    const std::vector<AudioMixerGroup>& groups() const { return m_groups; }
    const AudioMixerGroup* FindGroup(std::string_view name) const;
    // "<mixer name>/<root>/.../<group>"; empty for a group the mixer does not have.
    std::string GroupPath(std::string_view group) const;
    // The same path written into `path`, reusing its buffer.
    void WriteGroupPath(std::string_view group, std::string& path) const;

    // Null (logged with the path) unless group names are unique and non-empty, each parent is
    // a group listed before its child, and every parameter has a unique name, a known group
    // and a finite value.
    static std::unique_ptr<AudioMixer> FromText(const std::string& path, std::string text);

private:
    std::vector<AudioMixerGroup> m_groups;
    std::vector<AudioMixerParameter> m_parameters;
};

}  // namespace engine
