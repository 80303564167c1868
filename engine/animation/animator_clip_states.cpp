/*
 * Lists the distinct names of the clips a controller's states show, and uses that list to play
 * states on layer 0 by clip name.
 */
#include "engine/animation/animator_clip_states.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

bool EqualsIgnoringCase(const std::string_view a, const std::string_view b) {
    // Taking the bytes as unsigned char matters: std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    return std::ranges::equal(a, b, [](const unsigned char x, const unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void GetAnimationClipNames(const Animator& animator, std::vector<std::string>& out) {
    out.clear();
    const AnimatorController* const controller = animator.runtimeAnimatorController();
    if (!controller) return;
    Resources& resources = animator.gameObject().world().resources();
    for (const AnimatorLayer& layer : controller->layers()) {
        for (const AnimatorState& state : layer.states) {
            const AnimationClip* const clip = state.clip.empty() ? nullptr : resources.Load<AnimationClip>(state.clip);
            if (clip && std::ranges::find(out, clip->name()) == out.end()) out.push_back(clip->name());
        }
    }
}

void PlayClipStates(Animator& animator, const std::string_view clipName, std::vector<std::string>& scratch) {
    GetAnimationClipNames(animator, scratch);
    for (const std::string& name : scratch) {
        // Passes on the clip's own spelling, not the caller's, as FindState compares names
        // exactly. Names that differ only in case are played one after another.
        if (EqualsIgnoringCase(name, clipName)) animator.Play(name, 0);
    }
}

}  // namespace engine
