#pragma once

#include "character/effects/effect.h"

namespace ZK {

// Plays one clip of the runner's working sound database (with the worn set's overrides) on the
// effects channel. On a board (its layer at full weight) that the sound is not meant for,
// nothing of the chain runs.
class EffectSound : public Effect {
    ENGINE_COMPONENT(EffectSound)
public:
    static constexpr std::string_view kBoardLayer = "boardBase";

    static void Describe(engine::TypeBuilder<EffectSound>& type);

    void Execute(ZorvikCharacter& character) override;

private:
    int m_soundId = 0;
    bool m_playOnBoard = false;
};

}  // namespace ZK
