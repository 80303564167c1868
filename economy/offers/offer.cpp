/*
 * Runs the life of a timed offer on the engine clock and turns it to and from a separated text
 * record. Starting fixes both moments once; availability and time left are then computed from the
 * stored finish at every call. A record is read into temporaries first, so a bad one cannot
 * half-change an offer.
 */
#include "economy/offers/offer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "economy/offers/offer_texts.h"
#include "engine/time/clock.h"
#include "foundation/util/string_extensions.h"

namespace {

template <class T>
std::optional<T> ParseWhole(const std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" reads, while "12x", an empty text or a value too large
    // for T does not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(const std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Minutes in ticks, kept inside the clock's range.
std::int64_t MinutesToTicks(const double minutes) {
    const double ticks = minutes * static_cast<double>(engine::Clock::kTicksPerMinute);
    const double limit = static_cast<double>(engine::Clock::kMaxTicks);
    // Clamping comes before the cast because converting a double outside the 64-bit range is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(ticks, -limit, limit));
}

}  // namespace

std::int64_t Offer::timeAvailable() const { return m_dateFinish - engine::Clock::NowTicks(); }

void Offer::Start() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    m_dateStart = engine::Clock::NowTicks();
    // A duration of 4320 minutes puts the finish three days after the start.
    m_dateFinish = m_dateStart + MinutesToTicks(m_duration);
}

// The finish tick itself still counts as available, in step with a time left of zero.
bool Offer::IsAvailable() const { return m_isInitialized && m_dateFinish >= engine::Clock::NowTicks(); }

std::string Offer::Serialize() const {
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.15G", m_duration);
    std::string text(duration);
    for (const std::int64_t ticks : {m_dateStart, m_dateFinish}) {
        text.append(OfferTexts::kSeparator).append(std::to_string(ticks));
    }
    return text.append(OfferTexts::kSeparator).append(m_isInitialized ? "1" : "0");
}

bool Offer::Deserialize(const std::string_view text) {
    if (text.empty()) return true;
    const std::vector<std::string> parts = StringExtensions::Split(text, OfferTexts::kSeparator);
    // Parts past the fourth are ignored.
    if (parts.size() < 4) return false;
    const std::optional<double> duration = ParseReal(parts[0]);
    const std::optional<std::int64_t> start = ParseWhole<std::int64_t>(parts[1]);
    const std::optional<std::int64_t> finish = ParseWhole<std::int64_t>(parts[2]);
    const std::optional<int> started = ParseWhole<int>(parts[3]);
    if (!duration || !start || !finish || !started) return false;
    m_duration = *duration;
    m_dateStart = *start;
    m_dateFinish = *finish;
    // A number other than 1 reads as not started.
    m_isInitialized = *started == 1;
    return true;
}
