/*
 * Turns timeline JSON into a checked TimelineAsset, or logs one reason and returns null. FromText
 * parses the text and hands each track to ReadTrack, which hands each clip to ReadClip. The
 * readers report failure by filling the shared error string and returning nullopt; the outer
 * levels add context and FromText alone logs it. The finished asset has unique stream names and
 * clips in time order, which the player's cursors depend on.
 */
#include "engine/animation/timeline_asset.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {
namespace {

// An absent member gives the fallback, while a present but unusable one is an error and not a
// reason to fall back.
std::optional<float> FiniteNumber(const Json& json, std::string_view member, float fallback, std::string& error) {
    const auto found = json.find(member);
    if (found == json.end()) return fallback;
    // The type test comes first so that get<double> runs on numbers only.
    if (!found->is_number() || !std::isfinite(found->get<double>()) || found->get<double>() < 0.0) {
        error = std::string(member) + " must be a finite number of at least 0";
        return std::nullopt;
    }
    return found->get<float>();
}

std::optional<TimelineClip> ReadClip(const Json& json, std::string& error) {
    // The comma expression stores the message and then yields nullopt, which keeps each rejection
    // to one statement.
    if (!json.is_object()) return (error = "a clip must be an object"), std::nullopt;
    TimelineClip clip;
    const std::optional<float> time = FiniteNumber(json, "time", 0.0f, error);
    if (!time) return std::nullopt;
    clip.time = *time;
    const auto state = json.find("state");
    if (state == json.end() || !state->is_string() || state->get<std::string>().empty()) {
        return (error = "a clip needs a state name"), std::nullopt;
    }
    clip.state = state->get<std::string>();
    if (const auto layer = json.find("layer"); layer != json.end()) {
        // A fractional layer such as 1.5 is refused, not cut down to 1.
        if (!layer->is_number_integer() || layer->get<int>() < 0) return (error = "layer must be an index"), std::nullopt;
        clip.layer = layer->get<int>();
    }
    return clip;
}

std::optional<TimelineTrack> ReadTrack(const Json& json, std::string& error) {
    if (!json.is_object()) return (error = "a track must be an object"), std::nullopt;
    TimelineTrack track;
    const auto stream = json.find("stream");
    if (stream == json.end() || !stream->is_string() || stream->get<std::string>().empty()) {
        return (error = "a track needs a stream name"), std::nullopt;
    }
    track.stream = stream->get<std::string>();
    const auto clips = json.find("clips");
    if (clips == json.end() || !clips->is_array()) return (error = "track " + track.stream + " needs clips"), std::nullopt;
    for (const Json& entry : *clips) {
        std::optional<TimelineClip> clip = ReadClip(entry, error);
        // Puts the stream in front of the clip's own message, as in "track CameraEffect: a clip
        // needs a state name".
        if (!clip) return (error = "track " + track.stream + ": " + error), std::nullopt;
        track.clips.push_back(std::move(*clip));
    }
    // Files may list clips in any order. The stable sort keeps clips with equal times in file
    // order, which is then the order they play in.
    std::stable_sort(track.clips.begin(), track.clips.end(),
                     [](const TimelineClip& a, const TimelineClip& b) { return a.time < b.time; });
    return track;
}

}  // namespace

TimelineAsset::TimelineAsset(float duration, std::vector<TimelineTrack> tracks)
    : m_duration(duration), m_tracks(std::move(tracks)) {}

std::unique_ptr<TimelineAsset> TimelineAsset::FromText(const std::string& path, std::string text) {
    const std::optional<Json> json = ParseJsonText(path, text);
    if (!json) return nullptr;
    std::string error;
    // Captures error by reference, so it logs the text assigned just before the call. Its nullptr
    // converts to the returned unique_ptr.
    const auto fail = [&path, &error] {
        Log::Error("Timeline " + path + ": " + error);
        return nullptr;
    };
    if (!json->is_object()) return (error = "the root must be an object"), fail();
    const auto tracksJson = json->find("tracks");
    if (tracksJson == json->end() || !tracksJson->is_array()) return (error = "tracks must be a list"), fail();
    std::vector<TimelineTrack> tracks;
    float latest = 0.0f;
    for (const Json& entry : *tracksJson) {
        std::optional<TimelineTrack> track = ReadTrack(entry, error);
        if (!track) return fail();
        // Streams are looked up by name and the first match is taken, so a second track of the
        // same name could not be bound.
        const bool taken = std::any_of(tracks.begin(), tracks.end(),
                                       [&track](const TimelineTrack& t) { return t.stream == track->stream; });
        if (taken) return (error = "stream " + track->stream + " appears twice"), fail();
        // back() is the track's latest clip because ReadTrack has sorted them.
        if (!track->clips.empty()) latest = std::max(latest, track->clips.back().time);
        tracks.push_back(std::move(*track));
    }
    // Read after the tracks because the default needs them: clips ending at 1.5 and 2 give a
    // duration of 2, and no clips at all give 0. An explicit duration may be shorter than the last
    // clip; playback then stops before reaching it.
    const std::optional<float> duration = FiniteNumber(*json, "duration", latest, error);
    if (!duration) return fail();
    return std::make_unique<TimelineAsset>(*duration, std::move(tracks));
}

}  // namespace engine
