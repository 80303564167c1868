/*
 * Runs one ping as a routine that checks it once per frame, then reports two flags through the
 * callback.
 */
#include "race/support/internet_checker.h"

#include <memory>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/ping/local_ping_service.h"

void InternetChecker::Describe(engine::TypeBuilder<InternetChecker>& type) {
    type.Field("timeout", &InternetChecker::m_timeout).Field("m_pingLimit", &InternetChecker::m_pingLimit);
}

engine::Coroutine InternetChecker::GetInternetStatus(StatusCallback callback) {
    return StartCoroutine(CheckStatus(std::move(callback)));
}

engine::Routine InternetChecker::CheckStatus(const StatusCallback callback) {
    const std::unique_ptr<platform::IPing> ping = engine::Services().Get<platform::IPingService>().Start(pingAddress);
    float elapsed = 0.0f;
    while (!ping->isDone() && elapsed < m_timeout) {
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame();
    }
    // An answer first seen once elapsed has reached the time-out counts as unreachable.
    const bool reachable = ping->isDone() && elapsed < m_timeout;
    // A time of -1 would pass the limit test, so it is excluded first. With a limit of 300, 299 is
    // fast and 300 is not.
    const bool fast = ping->isDone() && ping->time() != -1 && ping->time() < m_pingLimit;
    if (callback) callback(reachable, fast);
}
