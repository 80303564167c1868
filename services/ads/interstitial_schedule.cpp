/*
 * Decides whether an end-of-game interstitial is due, from a count of games and, failing that,
 * from elapsed time. Configure sets the limits, while the counters and the timer run independently
 * of it.
 */
#include "services/ads/interstitial_schedule.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "services/ads/kx_ads_texts.h"

namespace {

// Clamps instead of wrapping: 2147483647 + 1, summed in 64 bits, comes out as 2147483647.
std::int32_t Saturated(const std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void InterstitialSchedule::Configure(const std::int32_t repeatWin, const std::int32_t repeatDie,
                                     const std::int32_t repeatByTime) {
    _ad_repeat_win = repeatWin;
    _ad_repeat_die = repeatDie;
    _ad_repeat_by_time = repeatByTime;
    _game_repeat_times = Saturated(std::int64_t{_ad_repeat_win} + _ad_repeat_die);
}

bool InterstitialSchedule::WillShowInterstitial() {
    const std::int64_t games = std::int64_t{_game_win_count} + _game_die_count;
    // Period 0 switches the count test off and keeps the modulo from dividing by zero. With period
    // 3, totals 3 and 6 pass but 4 does not; a pass here leaves the timer running.
    if (_game_repeat_times != 0 && games % _game_repeat_times == 0) return true;
    engine::Log::Info(KxAdsTexts::kResultFalse);
    if (_ad_repeat_by_time != 0 && _game_timer >= static_cast<float>(_ad_repeat_by_time)) {
        _game_timer = 0.0f;
        return true;
    }
    return false;
}
