#pragma once

// When a behaviour acts: as its state is entered, or as it is left.
enum class TransitionState { Enter = 0, Exit = 1 };
enum class AnimationState { Enter = 0, Exit = 1 };
