#pragma once

namespace engine {
class AudioSource;
}

// Plays the source's clip and destroys the source's object 1 s after the clip ends, so the
// sound outlives the pickup it came from. The object must already stand on its own.
void PlayAndExpire(engine::AudioSource& source);
