#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

void AudioSystem::Add(AudioSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
    source.gameObject().world().AddSystem(*this);
}

void AudioSystem::Remove(const AudioSource& source) { std::erase(m_sources, &source); }

void AudioSystem::Submit(AudioEvent event) {
    if (const World* world = World::CurrentOrNull()) {
        event.time = world->time().realtimeSinceStartup;
        event.frame = world->time().frameCount;
    }
    m_backend->Submit(event);
}

void AudioSystem::SetBackend(AudioBackend* backend) { m_backend = backend ? backend : &m_recorder; }

void AudioSystem::Render() {
    // Advancing runs no game code, so the list cannot change meanwhile.
    const World& world = World::Current();
    const double seconds = world.time().unscaledDeltaTime;
    const long long frame = world.time().frameCount;
    for (AudioSource* source : m_sources) {
        if (&source->gameObject().world() == &world) source->Advance(seconds, frame);
    }
}

}  // namespace engine
