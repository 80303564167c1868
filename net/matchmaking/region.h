/*
 * Names AWS region codes as constants for use wherever a region is given as text. The region
 * fields of the requests are plain strings and are sent without a check against this list.
 */
#pragma once

#include <string_view>

// The region codes the matchmaking service understands.
namespace KxGamelift::Region {

inline constexpr std::string_view US_EAST_1 = "us-east-1";
inline constexpr std::string_view US_EAST_2 = "us-east-2";
inline constexpr std::string_view US_WEST_1 = "us-west-1";
inline constexpr std::string_view US_WEST_2 = "us-west-2";
// The names spell out the area that the code shortens: "ap" is Asia Pacific.
inline constexpr std::string_view ASIA_PACIFIC_NORTHEAST_1 = "ap-northeast-1";
inline constexpr std::string_view ASIA_PACIFIC_NORTHEAST_2 = "ap-northeast-2";
inline constexpr std::string_view ASIA_PACIFIC_SOUTH_1 = "ap-south-1";
inline constexpr std::string_view ASIA_PACIFIC_SOUTHEAST_1 = "ap-southeast-1";
inline constexpr std::string_view ASIA_PACIFIC_SOUTHEAST_2 = "ap-southeast-2";
inline constexpr std::string_view CANADA_CENTRAL_1 = "ca-central-1";
inline constexpr std::string_view EU_CENTRAL_1 = "eu-central-1";
inline constexpr std::string_view EU_WEST_1 = "eu-west-1";
inline constexpr std::string_view EU_WEST_2 = "eu-west-2";
// Here "sa" stands for South America.
inline constexpr std::string_view SOUTHAMERICA_EAST_1 = "sa-east-1";

}  // namespace KxGamelift::Region
