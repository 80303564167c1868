#pragma once

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// The headless backend: keeps every event it is sent, oldest first, so tests can read what
// would have sounded. Only the newest `capacity` events are kept, so a long headless run does
// not grow without end.
class AudioRecorder final : public AudioBackend {
public:
    static constexpr std::size_t kDefaultCapacity = 16384;

    void Submit(const AudioEvent& event) override;

    const std::deque<AudioEvent>& events() const { return m_events; }
    // The events of one kind, in order; only those of the named emitter when one is given.
    std::vector<AudioEvent> Find(AudioEventKind kind, std::string_view emitter = {}) const;
    void Clear() { m_events.clear(); }
    void SetCapacity(std::size_t capacity);

private:
    std::deque<AudioEvent> m_events;
    std::size_t m_capacity = kDefaultCapacity;
};

}  // namespace engine
