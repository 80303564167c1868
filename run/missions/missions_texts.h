#pragma once

#include <string_view>

// The stations' resource folder, preference keys and log lines.
namespace MissionsTexts {

inline constexpr std::string_view kStationsFolder = "TovoStations/";

inline constexpr std::string_view kUnlockedKey = "TovoStationData_{0}_Unlocked";
inline constexpr std::string_view kClaimedKey = "TovoStationData_{0}_Claimed";
inline constexpr std::string_view kPrizeIndexKey = "TovoStationData_{0}_PrizeIndex";
inline constexpr std::string_view kActivatedKey = "TovoStationData_{0}_Activated";
inline constexpr std::string_view kSetPartPrizeClaimedKey = "setpartprize_{0}_claimed";

// The letters that name a body part inside a part product's id, by CustomizationPart.
inline constexpr std::string_view kPartLetters[] = {"H", "C", "L", "B"};
// The outfit sets' names, by CharacterCustomizationSet, for the log.
inline constexpr std::string_view kSetNames[] = {"None",  "Tusko", "Geisha",   "Pelmin",     "Ninja",
                                                 "Disco", "Bruja", "RobotMan", "RobotWoman", "Max"};

inline constexpr std::string_view kMissingSetPartProductLog =
    "No hay producto cargado que sea del set {0} __ parte del cuerpo {1}";
inline constexpr std::string_view kRefusedStationIdLog = "TovoStation: refused station id {0}";
inline constexpr std::string_view kFailedGiveLog = "TovoStation {0}: the prize {1} could not be given";

}  // namespace MissionsTexts
