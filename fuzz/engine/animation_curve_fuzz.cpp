#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/math/animation_curve.h"

// Curves come from authored and remote JSON: any bytes must parse or be refused, never crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    const engine::Json json = engine::Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    if (const auto curve = engine::AnimationCurve::FromJson(json)) {
        (void)curve->Evaluate(0.5f);
        (void)engine::AnimationCurve::FromJson(curve->ToJson());
    }
    return 0;
}
