#pragma once

#include <cstdint>
#include <string_view>

// The cities whose styles a street can carry; a city number indexes the per-city style masks.
enum class EnviromentCity : std::int32_t { Generic = 0, Rio = 1, Max = 2 };

// "Generic", "Rio" ("" for Max and anything else).
std::string_view CityName(EnviromentCity city);
