#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"

namespace engine {

// A sound clip as the game sees it: a name and a length. Headless a clip carries no samples;
// its resource file is a small JSON description: {"name": "Jump", "length": 0.4}.
class AudioClip : public Asset {
public:
    AudioClip(std::string_view name, float length);

    // Seconds of playback at pitch 1.
    float length() const { return m_length; }

    // Null (logged with the path) for text that is not such a description. A missing "name"
    // is the last segment of the path.
    static std::unique_ptr<AudioClip> FromText(const std::string& path, std::string text);

private:
    float m_length;
};

}  // namespace engine
