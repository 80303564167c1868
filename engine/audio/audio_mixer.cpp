/*
 * Loads mixers from JSON and passes parameter writes on as audio events. FromText reads the groups
 * first and the exposed parameters second, because each parameter must name a known group. At run
 * time SetFloat stores the value and submits a MixerFloat event carrying the group's full path,
 * which WriteGroupPath builds by walking from the group up to its root. That walk relies on the
 * parent order ReadGroups enforces.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/resource_name.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {

namespace {

// Returning nullopt_t lets readers with different optional types log and fail in one return
// statement. FromText returns a pointer, so it calls this for the log and returns nullptr itself.
std::nullopt_t RejectMixer(const std::string& path, std::string_view reason) {
    Log::Error("AudioMixer " + path + ": " + std::string(reason));
    return std::nullopt;
}

// The item of that name in a list of named items, or null.
template <class Items>
auto FindNamed(Items& items, std::string_view name) -> decltype(&items.front()) {
    // The result points into the list itself, const when the list is const, so it is valid until
    // the list reallocates.
    const auto found = std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

template <class Items>
bool HasNamed(const Items& items, std::string_view name) {
    return FindNamed(items, name) != nullptr;
}

// An absent optional member reads as an empty string. nullopt means the reason is already logged,
// so callers just pass the failure on.
std::optional<std::string> ReadText(const Json& object, const char* key, bool required, const std::string& path) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) return RejectMixer(path, std::string("missing \"") + key + "\"");
        return std::string();
    }
    if (!found->is_string()) return RejectMixer(path, std::string("\"") + key + "\" must be a string");
    return found->get<std::string>();
}

std::optional<std::vector<AudioMixerGroup>> ReadGroups(const Json& root, const std::string& path) {
    const auto list = root.find("groups");
    // A mixer needs at least one group; an empty list is rejected like a missing one.
    if (list == root.end() || !list->is_array() || list->empty()) return RejectMixer(path, "\"groups\" must be a list");
    std::vector<AudioMixerGroup> groups;
    for (const Json& entry : *list) {
        if (!entry.is_object()) return RejectMixer(path, "a group must be an object");
        std::optional<std::string> name = ReadText(entry, "name", true, path);
        std::optional<std::string> parent = ReadText(entry, "parent", false, path);
        if (!name || !parent) return std::nullopt;
        if (name->empty() || HasNamed(groups, *name)) return RejectMixer(path, "group names must be unique and non-empty");
        // Only groups already read count as parents. "Master" then "SFX" under "Master" passes,
        // the reverse order fails, and a group cannot name itself, so parent chains cannot loop.
        if (!parent->empty() && !HasNamed(groups, *parent)) {
            return RejectMixer(path, "the parent of \"" + *name + "\" must be a group listed before it");
        }
        // The names are moved out here, after the last check that reads them.
        groups.push_back({std::move(*name), std::move(*parent)});
    }
    return groups;
}

std::optional<std::vector<AudioMixerParameter>> ReadParameters(const Json& root,
                                                               const std::vector<AudioMixerGroup>& groups,
                                                               const std::string& path) {
    std::vector<AudioMixerParameter> parameters;
    const auto list = root.find("exposed");
    // "exposed" is optional: without it the mixer simply has no parameters.
    if (list == root.end()) return parameters;
    if (!list->is_array()) return RejectMixer(path, "\"exposed\" must be a list");
    for (const Json& entry : *list) {
        if (!entry.is_object()) return RejectMixer(path, "an exposed parameter must be an object");
        std::optional<std::string> name = ReadText(entry, "name", true, path);
        std::optional<std::string> group = ReadText(entry, "group", true, path);
        if (!name || !group) return std::nullopt;
        if (name->empty() || HasNamed(parameters, *name)) return RejectMixer(path, "parameter names must be unique");
        if (!HasNamed(groups, *group)) return RejectMixer(path, "\"" + *name + "\" names an unknown group");
        float value = 0.0f;
        if (const auto found = entry.find("value"); found != entry.end()) {
            if (!found->is_number() || !std::isfinite(found->get<double>())) {
                return RejectMixer(path, "the value of \"" + *name + "\" must be a finite number");
            }
            value = found->get<float>();
        }
        std::optional<std::string> kind = ReadText(entry, "kind", false, path);
        if (!kind) return std::nullopt;
        if (!kind->empty() && *kind != "volume" && *kind != "pitch") {
            return RejectMixer(path, "the kind of \"" + *name + "\" must be \"volume\" or \"pitch\"");
        }
        // An absent or empty kind falls to Volume; other unknown words were turned away above.
        const AudioParameterKind parameterKind = *kind == "pitch" ? AudioParameterKind::Pitch : AudioParameterKind::Volume;
        parameters.push_back({std::move(*name), std::move(*group), value, parameterKind});
    }
    return parameters;
}

}  // namespace

// Takes the lists unchecked. Code that builds a mixer directly must keep parent chains free of
// loops, or WriteGroupPath would not end.
AudioMixer::AudioMixer(std::vector<AudioMixerGroup> groups, std::vector<AudioMixerParameter> parameters)
    : m_groups(std::move(groups)), m_parameters(std::move(parameters)) {}

// Writing the value a parameter already has still submits an event.
bool AudioMixer::SetFloat(std::string_view name, float value) {
    AudioMixerParameter* parameter = FindNamed(m_parameters, name);
    if (!parameter) return false;
    parameter->value = value;
    AudioSystem& audio = AudioSystem::Current();
    // The event belongs to the audio system and is filled in place, so every field must be set
    // before SubmitNextEvent. assign copies into the event's strings and can reuse their storage.
    AudioEvent& event = audio.NextEvent(AudioEventKind::MixerFloat);
    event.emitterId = GetInstanceID();
    // The argument called name hides the member function, hence this->.
    event.emitter.assign(this->name());
    event.parameter.assign(parameter->name);
    WriteGroupPath(parameter->group, event.groupPath);
    event.parameterKind = parameter->kind;
    event.value = value;
    audio.SubmitNextEvent();
    return true;
}

// Leaves value untouched when the parameter does not exist.
bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const AudioMixerParameter* parameter = FindNamed(m_parameters, name);
    if (!parameter) return false;
    value = parameter->value;
    return true;
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const { return FindNamed(m_groups, name); }

std::string AudioMixer::GroupPath(std::string_view group) const {
    std::string path;
    WriteGroupPath(group, path);
    return path;
}

// group must not be a view into path, since path is cleared before the group is looked up.
void AudioMixer::WriteGroupPath(std::string_view group, std::string& path) const {
    path.clear();
    const AudioMixerGroup* found = FindGroup(group);
    if (!found) return;
    path.assign(name());
    // Marks where the mixer name ends. For mixer "Main" and group "SFX" under "Master" it is 4,
    // and the text grows from "Main" to "Main/SFX" to "Main/Master/SFX".
    const std::size_t rootAt = path.size();
    // Parents are listed before their children, so the walk up ends. Each group's name goes in
    // front of its child's, in place.
    for (const AudioMixerGroup* at = found; at; at = at->parent.empty() ? nullptr : FindGroup(at->parent)) {
        path.insert(rootAt, at->name);
        path.insert(rootAt, 1, '/');
    }
}

std::unique_ptr<AudioMixer> AudioMixer::FromText(const std::string& path, std::string text) {
    const std::optional<Json> parsed = ParseJsonText(path, text);
    if (!parsed) return nullptr;
    const Json& root = *parsed;
    if (!root.is_object()) {
        RejectMixer(path, "not a JSON object");
        return nullptr;
    }
    // Checks the member names before reading, so a misspelled "exposed" is an error and not a
    // mixer without parameters.
    for (const auto& [key, value] : root.items()) {
        if (key != "groups" && key != "exposed") {
            RejectMixer(path, "unknown member \"" + key + "\"");
            return nullptr;
        }
    }
    std::optional<std::vector<AudioMixerGroup>> groups = ReadGroups(root, path);
    if (!groups) return nullptr;
    std::optional<std::vector<AudioMixerParameter>> parameters = ReadParameters(root, *groups, path);
    if (!parameters) return nullptr;
    auto mixer = std::make_unique<AudioMixer>(std::move(*groups), std::move(*parameters));
    // This name is also the first segment of the group paths sent with events.
    mixer->SetName(ResourceName(path));
    return mixer;
}

}  // namespace engine
