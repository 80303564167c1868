#pragma once

namespace engine {

// What a clip does when its time runs past its length.
enum class AnimationWrapMode {
    Default = 0,       // the clip's own mode (Once for a clip)
    Once = 1,          // stops at the end and rewinds
    Loop = 2,          // starts again from the beginning
    PingPong = 4,      // plays back and forth
    ClampForever = 8,  // holds the last pose and keeps playing
};

}  // namespace engine
