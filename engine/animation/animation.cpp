/*
 * Plays named clips on an object by keeping one state per name and writing the poses of the
 * enabled states each frame. Awake builds the states from the registered clips, Start may begin
 * the default one, and Update advances the times before sampling. Play, Stop and Update all work
 * through the enabled flag and time of these states, which callers can also change through
 * GetState.
 */
#include "engine/animation/animation.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

float AnimationState::WrappedTime() const {
    const float span = length();
    // Keeps the divisions below from dividing by zero.
    if (span <= 0.0f) return 0.0f;
    switch (effectiveWrapMode()) {
        // Rounding down also wraps negative times forward: with a span of 2, time 5 gives 1 and
        // time -0.5 gives 1.5.
        case AnimationWrapMode::Loop: return time - span * std::floor(time / span);
        case AnimationWrapMode::PingPong: {
            // One cycle runs there and back, twice the span. With a span of 2, time 3 lies on the
            // way back and gives 4 - 3 = 1, while time 5 starts a new cycle and also gives 1.
            const float cycle = time - 2.0f * span * std::floor(time / (2.0f * span));
            return cycle <= span ? cycle : 2.0f * span - cycle;
        }
        default: return time < 0.0f ? 0.0f : (time > span ? span : time);
    }
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("clip", &Animation::m_clip)
        .Field("clips", &Animation::m_clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}

// A default clip that is also listed does not get a second state, since AddClip finds the name in
// use.
void Animation::Awake() {
    if (const AnimationClip* own = m_clip.Get()) AddClip(own);
    for (const Ref<AnimationClip>& listed : m_clips) {
        if (listed) AddClip(listed.Get());
    }
}

void Animation::Start() {
    if (playAutomatically && m_clip) Play();
}

void Animation::Update() {
    if (!isPlaying()) return;
    const float delta = Time::deltaTime();
    for (const auto& state : m_states) {
        if (!state->enabled) continue;
        state->time += delta * state->speed;
        const bool once = state->effectiveWrapMode() == AnimationWrapMode::Once;
        // A clip of length 2 that reaches 2.1 is set to 2, sampled there and then switched off. At
        // negative speed it ends once its time drops below 0.
        if (once && (state->time >= state->length() || state->time < 0.0f)) {
            // The last pose is shown, then the clip rewinds and stops.
            state->time = state->time < 0.0f ? 0.0f : state->length();
            Sample(*state);
            // Must come before the Sample call after the loop, which would otherwise write the
            // rewound first pose over the last one.
            state->enabled = false;
            state->time = 0.0f;
        }
    }
    Sample();
}

void Animation::AddClip(const AnimationClip* clip, std::string_view name) {
    if (!clip) return;
    const std::string key(name.empty() ? std::string_view(clip->name()) : name);
    AnimationState* state = FindState(key);
    if (!state) {
        // Each state is allocated separately, so pointers handed out by GetState survive growth of
        // the vector.
        m_states.push_back(std::make_unique<AnimationState>());
        state = m_states.back().get();
        state->name = key;
    }
    // A state already in use keeps its time, speed and enabled flag; only the clip and wrap mode
    // change. The mode is copied, so later changes to the component's wrapMode do not reach
    // existing states.
    state->clip = clip;
    state->wrapMode = wrapMode;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* state = FindState(name);
    return state ? state->clip : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) { return FindState(name); }

AnimationState* Animation::FindState(std::string_view name) const {
    for (const auto& state : m_states) {
        if (state->name == name) return state.get();
    }
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* const played = FindState(name);
    // An unknown name returns before the loop, leaving the clips now playing undisturbed.
    if (!played) return false;
    for (const auto& state : m_states) {
        if (state.get() != played) {
            state->enabled = false;
            state->time = 0.0f;
        }
    }
    played->enabled = true;
    played->time = 0.0f;
    return true;
}

// Only changes what Play without a name will start; what is playing now goes on.
bool Animation::SetClip(const std::string_view name) {
    const AnimationState* const state = FindState(name);
    if (!state || !state->clip) return false;
    // The player never changes a clip; the handle is non-const only for the field codec.
    m_clip = const_cast<AnimationClip*>(state->clip);
    return true;
}

bool Animation::Play() {
    const AnimationClip* const own = m_clip.Get();
    // The lookup uses the clip's own name, not another name it may have been added under.
    return own && Play(own->name());
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = FindState(name)) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

// Nothing is sampled here, so the object keeps the pose last written.
void Animation::Stop() {
    for (const auto& state : m_states) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = FindState(name);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    for (const auto& state : m_states) {
        if (state->enabled) return true;
    }
    return false;
}

// Poses are written in the order the states were added, without blending by this class.
void Animation::Sample() {
    for (const auto& state : m_states) {
        if (state->enabled) Sample(*state);
    }
}

void Animation::Sample(const AnimationState& state) {
    if (state.clip) state.clip->SampleAnimation(gameObject(), state.WrappedTime());
}

}  // namespace engine
