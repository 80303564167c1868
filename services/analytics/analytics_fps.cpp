/*
 * Counts frames and unscaled seconds between game-state messages and turns their quotient into a
 * named frame-rate band. Start and OnDestroy add and remove the same three listeners; GameStart
 * launches the CountFrames coroutine, and either ending message stops it and reports through the
 * current AnalyticsEventSender. The sums are cleared on start, not on stop, so the last run's
 * figures stay readable.
 */
#include "services/analytics/analytics_fps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/analytics/analytics_texts.h"

namespace {

using GameState = TovoEvent::GameStateEvents;
constexpr int kFpsDimension = 2;

}  // namespace

void AnalyticsFPS::Start() { Subscribe(true); }

void AnalyticsFPS::OnDestroy() { Subscribe(false); }

void AnalyticsFPS::Subscribe(const bool subscribe) {
    const auto start = Callback<>::Bind<&AnalyticsFPS::StartFPSMeter>(this);
    const auto stop = Callback<>::Bind<&AnalyticsFPS::StopFPSMeter>(this);
    Messenger::SetListening(subscribe, GameState::GameStart, start);
    Messenger::SetListening(subscribe, GameState::GameAborted, stop);
    Messenger::SetListening(subscribe, GameState::GameOver, stop);
}

void AnalyticsFPS::StartFPSMeter() {
    FPSSum = 0;
    elapsedTimeSum = 0.0f;
    ExtensionMethods::StartCoroutineSafe(*this, updateFPSRoutine, CountFrames());
}

engine::Routine AnalyticsFPS::CountFrames() {
    // Real frame time: a paused game (time scale 0) still counts.
    for (;;) {
        ++FPSSum;
        elapsedTimeSum += engine::Time::unscaledDeltaTime();
        co_await engine::WaitForNextFrame();
    }
}

void AnalyticsFPS::StopFPSMeter() {
    ExtensionMethods::StopCoroutineSafe(*this, updateFPSRoutine);
    // 300 frames in 5 seconds give 60. Without a counted frame this is 0/0, a NaN, which RoundMean
    // maps to 0.
    const float mean = static_cast<float>(FPSSum) / elapsedTimeSum;
    const std::string category = GetCategory(RoundMean(mean));
    AnalyticsEventSender* const sender = AnalyticsEventSender::Instance();
    if (!sender) return;
    sender->SaveCustomDimension(kFpsDimension, category);
    std::string range = category;
    // Only the event's text loses its spaces; the dimension keeps the name as written. "30 to 40"
    // is sent as "30_to_40".
    std::replace(range.begin(), range.end(), ' ', '_');
    sender->LogEvent(AnalyticsTexts::kFpsEvent, AnalyticsTexts::kFpsRange, std::string_view(range));
}

int AnalyticsFPS::RoundMean(const float mean) {
    if (std::isnan(mean)) return 0;
    // Ties to even under the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(mean));
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Checked before the cast, since converting an out-of-range double to int is undefined.
    if (rounded < kLowest || rounded > kHighest) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

std::string AnalyticsFPS::GetCategory(const int fps) const {
    // Searched from the back, so the later row wins where rows overlap: with 0..30 and 30..60, a
    // rate of 30 falls in the second.
    const auto row = std::find_if(m_categoryDefinitions.rbegin(), m_categoryDefinitions.rend(),
                                  [fps](const FPSCategory& c) { return c.lowerLimit <= fps && fps <= c.upperLimit; });
    return row == m_categoryDefinitions.rend() ? std::string() : row->categoryName;
}
