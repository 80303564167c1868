#pragma once

#include <cstdint>

// The lane layouts a street or module has, as a flag set of the 23 layouts.
enum class EnviromentLaneWidth : std::int32_t {
    None = 0,
    One = 1, Two = 2, Three = 4, Four = 8, Five = 16,
    OneLR = 32, TwoLR = 64, ThreeLR = 128, FourLR = 256, FiveLR = 512,
    OneL = 1024, TwoL = 2048, ThreeL = 4096, FourL = 8192, FiveL = 16384,
    OneR = 32768, TwoR = 65536, ThreeR = 131072, FourR = 262144, FiveR = 524288,
    ThreeBifurcation = 1048576, ThreeTurnLeft = 2097152, ThreeTurnRight = 4194304,
    All = 8388607,
};

inline constexpr std::uint32_t Bits(EnviromentLaneWidth lanes) { return static_cast<std::uint32_t>(lanes); }
