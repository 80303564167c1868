#pragma once

#include <cstdint>

// The clock the economy's subscription checks read.
class DateTimeUtils {
public:
    // Now in UTC, as ticks (100 ns since 0001-01-01).
    static std::int64_t Now();
};
