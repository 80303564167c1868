#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// The connectivity probe of the race: pings a public address and reports whether it answered
// within the time-out and whether it answered fast.
class InternetChecker : public engine::Component {
    ENGINE_COMPONENT(InternetChecker)
public:
    // reachable: the ping came back before the time-out; fast: and took less than the limit.
    using StatusCallback = std::function<void(bool reachable, bool fast)>;

    static constexpr std::string_view pingAddress = "8.8.8.8";

    static void Describe(engine::TypeBuilder<InternetChecker>& type);

    // Starts the probe on this component; the callback, when given, runs once it ends (after
    // at most `timeout` seconds of scaled time). Nothing runs while the component is inactive.
    engine::Coroutine GetInternetStatus(StatusCallback callback);

    float timeout() const { return m_timeout; }
    int pingLimit() const { return m_pingLimit; }

private:
    engine::Routine CheckStatus(StatusCallback callback);

    float m_timeout = 5.0f;
    int m_pingLimit = 300;
};
