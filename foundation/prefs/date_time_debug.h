#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/prefs/prefs_texts.h"
#include "platform/prefs/platform_prefs.h"

// The developer panel that sets a test date, kept as decimal ticks under "datetimetest" in the
// platform store. Dates are shown and typed as "YYYY-MM-DD HH:MM:SS" (a 'T' may stand for the
// space).
class DateTimeDebug {
public:
    static constexpr std::string_view dateTimeTest = PrefsTexts::kDateTimeTestKey;

    explicit DateTimeDebug(platform::IPlatformPrefs& prefs) : m_prefs(prefs) {}

    // Shows the test date and keeps it as the edited text.
    void OnEnable();
    // Bound to the text input.
    void DateTimeChanged(std::string_view text) { m_DateTemp = text; }
    // Stores the edited date and closes the panel; text that is not a date changes nothing and
    // leaves the panel open (false).
    bool SaveDateTime();
    void Clear();
    void Close() { m_open = false; }

    // The stored date when there is one and it lies after UTC now; else UTC now.
    std::int64_t GetDateTimeTest();

    const std::string& dateTimeText() const { return m_DateTimeText; }
    bool IsOpen() const { return m_open; }

private:
    platform::IPlatformPrefs& m_prefs;
    std::string m_DateTimeText;
    std::string m_DateTemp;
    bool m_open = true;
};
