#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

// Names of the clips that the animator's controller states show, each once, in layer and state
// order. `out` is cleared first and its capacity reused.
void GetAnimationClipNames(const Animator& animator, std::vector<std::string>& out);
// Plays, on layer 0, the state named as each of the controller's clips whose name equals
// `clipName` ignoring ASCII case; `scratch` holds the names between calls.
void PlayClipStates(Animator& animator, std::string_view clipName, std::vector<std::string>& scratch);

}  // namespace engine
