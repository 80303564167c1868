/*
 * Converts the panel's test date between typed text and the decimal ticks kept in the platform
 * store. OnEnable formats the effective date into both the shown and the edited text, SaveDateTime
 * parses the edited text back into ticks, and GetDateTimeTest decides whether the stored ticks
 * count. The text carries whole seconds, so any fraction of a second is dropped when a date is
 * shown.
 */
#include "foundation/prefs/date_time_debug.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/time/clock.h"
#include "foundation/prefs/date_time_utils.h"

namespace {

std::string FormatDateTime(std::int64_t ticks) {
    const engine::CivilDateTime t = engine::Clock::DateTimeFromTicks(ticks);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

// Exactly `width` digits at text[at].
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    const char* const first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + width, value);
    // from_chars accepts a minus sign and stops early at a non-digit, so "-5" and "1x" both need
    // these tests. The caller must ensure that the text reaches at + width.
    if (error != std::errc{} || end != first + width || *first == '-' || *first == '+') return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseDateTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    // The length is compared first, which keeps every fixed index below in range.
    if (text.size() != kShape.size() || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Digits checks the form only: a month of 13 gets this far and is passed on as typed.
    return engine::Clock::TicksFromDateTime({*year, *month, *day, *hour, *minute, *second});
}

std::optional<std::int64_t> ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be consumed, so "12a" is refused rather than read as 12.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

}  // namespace

void DateTimeDebug::OnEnable() {
    m_DateTimeText = FormatDateTime(GetDateTimeTest());
    m_DateTemp = m_DateTimeText;
}

bool DateTimeDebug::SaveDateTime() {
    const std::optional<std::int64_t> ticks = ParseDateTime(m_DateTemp);
    if (!ticks) return false;
    m_prefs.SetString(dateTimeTest, std::to_string(*ticks));
    m_prefs.Save();
    Close();
    return true;
}

void DateTimeDebug::Clear() {
    // The shown and edited texts stay as they are until OnEnable runs again.
    m_prefs.DeleteKey(dateTimeTest);
    m_prefs.Save();
}

std::int64_t DateTimeDebug::GetDateTimeTest() {
    const std::int64_t now = DateTimeUtils::Now();
    if (!m_prefs.HasKey(dateTimeTest)) return now;
    // Stored text that is not a tick count counts as no test date.
    const std::optional<std::int64_t> stored = ParseTicks(m_prefs.GetString(dateTimeTest, ""));
    // A test date only moves time forward: with now at 800, a stored 500 gives 800 and a stored
    // 900 gives 900.
    return (stored && *stored > now) ? *stored : now;
}
