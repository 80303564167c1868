/*
 * Registers the audio list and the handler by name, so that a clip event can reach PlaySFX; a slot
 * whose reference is empty stays silent too.
 */
#include "character/behaviours/animation_event_sfx.h"

#include <string>

#include "engine/core/ref_codec.h"

void AnimationEventSFX::Describe(engine::TypeBuilder<AnimationEventSFX>& type) {
    type.Field("m_audios", &AnimationEventSFX::m_audios).Method(std::string(kPlaySFX), &AnimationEventSFX::PlaySFX);
}

void AnimationEventSFX::PlaySFX(const int id) {
    if (id < 0 || id >= static_cast<int>(m_audios.size())) return;
    if (engine::AudioSource* const source = m_audios[static_cast<std::size_t>(id)].Get()) source->Play();
}
