/*
 * Reports the high score at game over if endless rules are current and the checker says this run
 * made it. With no checker or social manager it returns without reporting.
 */
#include "run/leaderboard/leaderboard_manager.h"

#include <cstdint>

#include "engine/core/world.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/highscore_checker.h"
#include "services/social/gpgs_ids.h"
#include "services/social/social_manager.h"

void LeaderboardManager::OnGameOver() {
    if (!ZK::EndlessGameRules::current()) return;
    engine::World& world = gameObject().world();
    const auto* const checker = world.FindObjectOfType<ZK::Endless::HighscoreChecker>();
    if (!checker || !checker->highscoreMadeInCurrentRun()) return;
    ZK::GPGS::SocialManager* const social = ZK::GPGS::SocialManager::Instance();
    if (!social) return;
    // Widened to 64 bits, the type handed to ReportScore.
    const auto score = static_cast<std::int64_t>(checker->highScore());
    social->ReportScore(score, GPGSIds::Load(world.resources()).leaderboard_top_runners, {});
}
