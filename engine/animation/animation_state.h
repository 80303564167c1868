#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_wrap_mode.h"

namespace engine {

// The playback state of one clip on an Animation: its own clock, speed and wrap mode.
struct AnimationState {
    std::string name;
    const AnimationClip* clip = nullptr;
    float time = 0.0f;  // seconds into the clip
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;  // playing
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

    float length() const { return clip ? clip->length() : 0.0f; }
    // The time as a fraction of the length (0 for an empty clip).
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float value) { time = value * length(); }
    // The wrap mode in effect: the state's own, else the clip's.
    AnimationWrapMode effectiveWrapMode() const {
        if (wrapMode != AnimationWrapMode::Default) return wrapMode;
        return clip && clip->wrapMode() != AnimationWrapMode::Default ? clip->wrapMode() : AnimationWrapMode::Once;
    }
    // The clip time that the state's time shows under its wrap mode.
    float WrappedTime() const;
};

}  // namespace engine
