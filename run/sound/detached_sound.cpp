#include "run/sound/detached_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// How long a detached sound object outlives its clip.
constexpr double kLinger = 1.0;

}  // namespace

void PlayAndExpire(engine::AudioSource& source) {
    source.Play();
    const engine::AudioClip* const clip = source.clip();
    const double length = clip ? clip->length() : 0.0;
    source.gameObject().world().Destroy(&source.gameObject(), length + kLinger);
}
