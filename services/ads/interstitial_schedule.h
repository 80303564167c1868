#pragma once

#include <cstdint>

// When an end-of-game interstitial is due: every `period`-th counted game (a win counts 1, a
// loss 2), else once `_ad_repeat_by_time` seconds of game time have passed. Nothing is saved:
// a launch starts from zero.
class InterstitialSchedule {
public:
    // The remote values; the period is their sum (saturated to 32 bits), fixed from then on.
    void Configure(std::int32_t repeatWin, std::int32_t repeatDie, std::int32_t repeatByTime);

    void CountWin() { ++_game_win_count; }
    void CountDie() { ++_game_die_count; }
    void Advance(float scaledSeconds) { _game_timer += scaledSeconds; }
    void RestartTimer() { _game_timer = 0.0f; }

    // The count test first; when it fails logs so, and the timer test resets the timer when it
    // passes.
    bool WillShowInterstitial();

    std::int32_t repeatByTime() const { return _ad_repeat_by_time; }
    std::int32_t period() const { return _game_repeat_times; }
    float gameTimer() const { return _game_timer; }
    std::int32_t winCount() const { return _game_win_count; }
    std::int32_t dieCount() const { return _game_die_count; }

private:
    std::int32_t _ad_repeat_by_time = 0;
    std::int32_t _ad_repeat_win = 0;
    std::int32_t _ad_repeat_die = 0;
    float _game_timer = 0.0f;
    std::int32_t _game_win_count = 0;
    std::int32_t _game_die_count = 0;
    std::int32_t _game_repeat_times = 0;
};
