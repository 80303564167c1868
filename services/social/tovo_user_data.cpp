/*
 * Packs a player's level and high score into one int and unpacks them again, and can refresh both
 * from the player prefs. GetData and SetData share the same shift and masks, so a change to the
 * bit layout must reach both, and ints packed earlier would then read differently.
 */
#include "services/social/tovo_user_data.h"

#include <bit>

#include "engine/math/mathf.h"
#include "foundation/prefs/file_player_prefs.h"
#include "services/social/social_texts.h"

namespace ZK::Facebook {

namespace {

// 22 one-bits, 4194303; the level mask below is 10 one-bits, 1023.
constexpr std::uint32_t kScoreMask = (1U << TovoUserData::kScoreBits) - 1U;
constexpr std::uint32_t kLevelMask = (1U << TovoUserData::kLevelBits) - 1U;

bool Fits(const int value, const std::uint32_t mask) {
    return value >= 0 && static_cast<std::uint32_t>(value) <= mask;
}

}  // namespace

// The base constructor cannot reach SetData through the virtual call, so it is made here.
TovoUserData::TovoUserData(std::string userId, const int data) : AUserData(std::move(userId)) { SetData(data); }

int TovoUserData::GetData() const {
    const bool levelFits = Fits(m_currentLevel, kLevelMask);
    const bool scoreFits = Fits(m_highScore, kScoreMask);
    const auto level = static_cast<std::uint32_t>(m_currentLevel);
    const auto score = static_cast<std::uint32_t>(m_highScore);
    std::uint32_t packed = 0;
    if (levelFits && scoreFits) {
        // Level 3 with score 500 gives 3 x 4194304 + 500 = 12583412.
        packed = (level << kScoreBits) | score;
    } else if (levelFits) {
        packed = level;
    } else if (scoreFits) {
        packed = score;
    }
    // Levels from 512 up set the sign bit, so the returned int is negative; level 512 with score 0
    // gives -2147483648.
    return std::bit_cast<int>(packed);
}

void TovoUserData::SetData(const int data) {
    const auto bits = std::bit_cast<std::uint32_t>(data);
    // Shifting the unsigned value fills with zeros, so such a negative int still yields level 512.
    const auto level = static_cast<int>(bits >> kScoreBits);
    // A bare 500 has no level bits and reads as level 1, score 500.
    m_currentLevel = level == 0 ? 1 : level;
    m_highScore = static_cast<int>(bits & kScoreMask);
}

void TovoUserData::UpdateData() {
    m_highScore = engine::Mathf::RoundToInt(FilePlayerPrefs::GetFloat(SocialTexts::kHighScoreKey, 0.0f));
    m_currentLevel = FilePlayerPrefs::GetInt(SocialTexts::kLastLevelCompleteKey, 1);
}

}  // namespace ZK::Facebook
