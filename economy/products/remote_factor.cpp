#include "economy/products/remote_factor.h"

#include <cmath>

#include "platform/remote_config/remote_config_reads.h"

namespace ZK::Store {

float RemoteFactor(const std::string_view name) {
    return static_cast<float>(platform::RemoteConfigReads::GetValueDouble(name));
}

// The default floating-point environment rounds to nearest with ties to even.
float RoundHalfEven(const float value) { return std::nearbyint(value); }

float ScaleByRemote(const float amount, const std::string_view factorName) {
    const float scaled = amount * RemoteFactor(factorName);
    return RoundHalfEven(scaled);
}

}  // namespace ZK::Store
