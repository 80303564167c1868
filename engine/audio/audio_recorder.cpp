/*
 * Holds audio events in a bounded queue that drops the oldest first and can be searched by kind
 * and emitter.
 */
#include "engine/audio/audio_recorder.h"

namespace engine {

void AudioRecorder::Submit(const AudioEvent& event) {
    // Without this, capacity 0 would reach pop_front on an empty deque.
    if (m_capacity == 0) return;
    if (m_events.size() == m_capacity) m_events.pop_front();
    m_events.push_back(event);
}

std::vector<AudioEvent> AudioRecorder::Find(AudioEventKind kind, std::string_view emitter) const {
    std::vector<AudioEvent> found;
    for (const AudioEvent& event : m_events) {
        if (event.kind == kind && (emitter.empty() || event.emitter == emitter)) found.push_back(event);
    }
    return found;
}

void AudioRecorder::SetCapacity(std::size_t capacity) {
    m_capacity = capacity;
    while (m_events.size() > m_capacity) m_events.pop_front();
}

}  // namespace engine
