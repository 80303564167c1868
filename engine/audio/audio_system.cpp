/*
 * Connects the sources of one world to an audio backend. Sources enter and leave the list through
 * Add and Remove, and Render moves each of them on by the same unscaled frame time. Events take a
 * separate path: a caller gets the single reused event from NextEvent, fills it and calls
 * SubmitNextEvent before the next one is begun.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// The texts whose buffers NextEvent carries over. A text not listed would still be emptied, but
// its buffer would not be kept.
constexpr std::string AudioEvent::*kEventTexts[] = {&AudioEvent::emitter, &AudioEvent::clip, &AudioEvent::clipPath,
                                                    &AudioEvent::parameter, &AudioEvent::groupPath};

}  // namespace

AudioSystem::AudioSystem(World& world) : m_world(world) {}

AudioSystem::~AudioSystem() { m_world.RemoveSystem(*this); }

AudioSystem& AudioSystem::Current() { return World::Current().audio(); }

void AudioSystem::Add(AudioSource& source) {
    // A source listed twice would be advanced twice per frame and its clips would end early.
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
    m_world.AddSystem(*this);
}

void AudioSystem::Remove(const AudioSource& source) { std::erase(m_sources, &source); }

AudioEvent& AudioSystem::NextEvent(const AudioEventKind kind) {
    // A default event that takes over the texts' buffers, emptied.
    AudioEvent fresh;
    fresh.kind = kind;
    for (std::string AudioEvent::*const text : kEventTexts) {
        (m_next.*text).clear();
        // Moving hands the cleared buffer to the fresh event, and the assignment below hands it
        // back, while the other fields return to their defaults.
        fresh.*text = std::move(m_next.*text);
    }
    m_next = std::move(fresh);
    return m_next;
}

void AudioSystem::SubmitNextEvent() {
    m_next.time = m_world.time().realtimeSinceStartup;
    m_next.frame = m_world.time().frameCount;
    m_backend->Submit(m_next);
}

// The backend is held by plain pointer and not owned, so it must live until it is replaced or the
// system submits no more.
void AudioSystem::SetBackend(AudioBackend* backend) { m_backend = backend ? backend : &m_recorder; }

void AudioSystem::Render() {
    // Advancing runs no game code, so the list cannot change meanwhile.
    const double seconds = m_world.time().unscaledDeltaTime;
    const long long frame = m_world.time().frameCount;
    for (AudioSource* source : m_sources) source->Advance(seconds, frame);
}

}  // namespace engine
