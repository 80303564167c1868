/*
 * Update handles the start switch, then the stop switch, then logs the state of the handle
 * m_routine that both helpers work on.
 */
#include "devtools/utilities/coroutine_test.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "foundation/util/extension_methods.h"

namespace {
constexpr std::string_view kRunning = "I'm running!";
constexpr std::string_view kState = "Coroutine is: {0}";
// The text form of a held routine handle, and of none.
constexpr std::string_view kHandleText = "Coroutine";
constexpr std::string_view kNoHandle = "NULL";
}  // namespace

void CoroutineTest::Update() {
    // With both switches set in one frame, the routine is started and then stopped, and the log
    // line below reports the result.
    if (startACoroutine) {
        startACoroutine = false;
        ExtensionMethods::StartCoroutineSafe(*this, m_routine, Running());
    }
    if (stopACoroutine) {
        stopACoroutine = false;
        ExtensionMethods::StopCoroutineSafe(*this, m_routine);
    }
    engine::Log::Info(engine::FormatText(kState, {m_routine ? kHandleText : kNoHandle}));
}

engine::Routine CoroutineTest::Running() {
    while (true) {
        engine::Log::Info(kRunning);
        // This wait hands control back each frame; without it the endless loop would never return.
        co_await engine::WaitForNextFrame();
    }
}
