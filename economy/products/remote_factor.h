#pragma once

#include <string_view>

namespace ZK::Store {

// The remote real of that name, read now, as a single-precision factor.
float RemoteFactor(std::string_view name);
// The nearest whole number, ties to even (2.5 gives 2, 3.5 gives 4).
float RoundHalfEven(float value);
// amount x the remote factor of that name in single precision, rounded half to even.
float ScaleByRemote(float amount, std::string_view factorName);

}  // namespace ZK::Store
