#pragma once

#include <cstdint>
#include <string>

#include "services/social/a_user_data.h"

namespace ZK::Facebook {

// The game data of a social-network user: high score and current level, packed as the level's
// 10 bits followed by the score's 22 bits (level x 4194304 + score). A part outside its bits
// (a score above 4194303, a level of 1024 or more, or a negative one) contributes nothing, and
// the other part then stands alone in the low bits. Packing is unsigned, so levels of 512 and
// more keep their top bit instead of overflowing.
class TovoUserData final : public ::Facebook::AUserData {
public:
    static constexpr int kScoreBits = 22;
    static constexpr int kLevelBits = 10;

    TovoUserData() = default;
    explicit TovoUserData(std::string userId) : AUserData(std::move(userId)) {}
    TovoUserData(std::string userId, int data);

    int highScore() const { return m_highScore; }
    int currentLevel() const { return m_currentLevel; }
    void SetHighScore(int highScore) { m_highScore = highScore; }
    void SetCurrentLevel(int currentLevel) { m_currentLevel = currentLevel; }

    int GetData() const override;
    // The top 10 bits give the level (0 reads as 1), the low 22 the score.
    void SetData(int data) override;
    // Score: the saved float "HighScore" rounded half to even; level: the saved int
    // "LastLevelComplete" (1 when absent).
    void UpdateData() override;

private:
    int m_highScore = 0;
    int m_currentLevel = 0;
};

}  // namespace ZK::Facebook
