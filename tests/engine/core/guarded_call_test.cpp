/*
 * Checks a wrapper that runs a callable, catches what it throws and logs it behind a context text.
 * The context is a callable too, so its text need not be built when the call succeeds.
 */
#include "engine/core/guarded_call.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "support/log_capture.h"

namespace {

TEST(GuardedCall, ACallThatReturnsLogsNothingAndNeverAsksForItsContext) {
    test::LogCapture capture;
    int calls = 0;
    bool described = false;
    engine::GuardedCall([&] { ++calls; },
                        [&] {
                            described = true;
                            return std::string("unused");
                        });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(described);
    EXPECT_TRUE(capture.lines().empty());
}

TEST(GuardedCall, AThrownExceptionIsLoggedOnceAsAnErrorWithItsContextAndStopsThere) {
    const struct {
        const char* name;
        // A function pointer lets captureless lambdas of different types share one table.
        void (*call)();
        const char* line;
    } cases[] = {
        {"standard", [] { throw std::runtime_error("boom"); }, "Mover on 'Runner' failed: boom"},
        {"other", [] { throw 42; }, "Mover on 'Runner' failed: unknown exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case keeps the previous case's line out of the count.
        test::LogCapture capture;
        EXPECT_NO_THROW(engine::GuardedCall(c.call, [] { return std::string("Mover on 'Runner'"); }));
        ASSERT_EQ(capture.lines().size(), 1u);
        // A thrown int carries no message, so its line ends in a fixed text.
        EXPECT_EQ(capture.lines()[0].text, c.line);
        EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Error);
    }
}

}  // namespace
