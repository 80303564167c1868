#pragma once

namespace engine {
class Animator;
}
class ZorvikCharacter;

// The runner on the animator's object or one of its ancestors, or null.
ZorvikCharacter* RunnerOfAnimator(const engine::Animator& animator);
