#pragma once

#include <vector>

namespace ZK2::Sound {

// Which slide animations have a crouch sound, and which sound of the crouch group they play
// (0 CrouchA, 1 CrouchB, 2 SuperBoardCrouch).
struct SoundAnimAlternative {
    int indexSfx = 0;
    std::vector<int> alternatives;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("indexSfx", &SoundAnimAlternative::indexSfx)
            .Field("alternatives", &SoundAnimAlternative::alternatives);
    }
};

}  // namespace ZK2::Sound
