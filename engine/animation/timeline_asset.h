#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

// A moment of a track: at `time` seconds the bound animator plays state `state` on `layer`.
struct TimelineClip {
    float time = 0.0f;
    std::string state;
    int layer = 0;
};

// One output of a timeline, bound by its stream name to an animator at run time.
struct TimelineTrack {
    std::string stream;
    std::vector<TimelineClip> clips;  // by time
};

// A recorded cut-scene: named output streams of timed animator states, read from JSON:
//   {"duration": 2.5, "tracks": [{"stream": "CameraEffect",
//     "clips": [{"time": 0, "state": "Shake"}, {"time": 1.2, "state": "Idle", "layer": 0}]}]}
// "duration" defaults to the latest clip time; stream names are unique.
class TimelineAsset : public Asset {
public:
    TimelineAsset(float duration, std::vector<TimelineTrack> tracks);

    // Null (logged with the reason) for text that is not a valid timeline.
    static std::unique_ptr<TimelineAsset> FromText(const std::string& path, std::string text);

    float duration() const { return m_duration; }
    const std::vector<TimelineTrack>& tracks() const { return m_tracks; }

private:
    float m_duration = 0.0f;
    std::vector<TimelineTrack> m_tracks;
};

}  // namespace engine
