#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : m_world(world) {}

AudioSystem::~AudioSystem() { m_world.RemoveSystem(*this); }

AudioSystem& AudioSystem::Current() { return World::Current().audio(); }

void AudioSystem::Add(AudioSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
    m_world.AddSystem(*this);
}

void AudioSystem::Remove(const AudioSource& source) { std::erase(m_sources, &source); }

void AudioSystem::Submit(AudioEvent event) {
    event.time = m_world.time().realtimeSinceStartup;
    event.frame = m_world.time().frameCount;
    m_backend->Submit(event);
}

void AudioSystem::SetBackend(AudioBackend* backend) { m_backend = backend ? backend : &m_recorder; }

void AudioSystem::Render() {
    // Advancing runs no game code, so the list cannot change meanwhile.
    const double seconds = m_world.time().unscaledDeltaTime;
    const long long frame = m_world.time().frameCount;
    for (AudioSource* source : m_sources) source->Advance(seconds, frame);
}

}  // namespace engine
