#pragma once

#include <cstdint>
#include <string>

#include "track/environment/enviroment_city.h"

// A plain 32-bit style mask, each bit one visual style; the cities name the bits their own way.
enum class EnviromentStyle : std::int32_t {
    None = 0,
    E01 = 1 << 0, E02 = 1 << 1, E03 = 1 << 2, E04 = 1 << 3, E05 = 1 << 4, E06 = 1 << 5, E07 = 1 << 6, E08 = 1 << 7,
    E09 = 1 << 8, E10 = 1 << 9, E11 = 1 << 10, E12 = 1 << 11, E13 = 1 << 12, E14 = 1 << 13, E15 = 1 << 14, E16 = 1 << 15,
    E17 = 1 << 16, E18 = 1 << 17, E19 = 1 << 18, E20 = 1 << 19, E21 = 1 << 20, E22 = 1 << 21, E23 = 1 << 22,
    E24 = 1 << 23, E25 = 1 << 24, E26 = 1 << 25, E27 = 1 << 26, E28 = 1 << 27, E29 = 1 << 28, E30 = 1 << 29,
    E31 = 1 << 30, E32 = INT32_MIN,
    All = -1,
};

// The style bits of city Generic.
enum class EnviromentStyleGeneric : std::int32_t {
    None = 0,
    City = 1 << 0, Beach = 1 << 1, Forest = 1 << 2, BeachForest = 1 << 3, Park = 1 << 4, FullBridge = 1 << 5,
    BridgeStart = 1 << 6, BridgeMiddle = 1 << 7, BridgeEnd = 1 << 8, ModernoTruck = 1 << 9, ColonialTruck = 1 << 10,
    ColonialInicial = 1 << 11, JunglaInicial = 1 << 12, ForestInicial = 1 << 13, Colonialcopa2 = 1 << 14,
    Modernocopa2 = 1 << 15,
    E17 = 1 << 16, E18 = 1 << 17, E19 = 1 << 18, E20 = 1 << 19, E21 = 1 << 20, E22 = 1 << 21, E23 = 1 << 22,
    E24 = 1 << 23, E25 = 1 << 24, E26 = 1 << 25, E27 = 1 << 26, E28 = 1 << 27, E29 = 1 << 28, E30 = 1 << 29,
    E31 = 1 << 30,
    Unclassified = INT32_MIN,
    All = -1,
};

// The style bits of city Rio.
enum class EnviromentStyleRio : std::int32_t {
    None = 0,
    Moderno = 1 << 0, ModernoInicial = 1 << 1, ModernoCopa = 1 << 2, Colonial = 1 << 3, ColonialInicial = 1 << 4,
    ColonialCopa = 1 << 5, Jungla = 1 << 6, Tutorial = 1 << 7, ModernoEntrada = 1 << 8, ColonialEntrada = 1 << 9,
    ColonialBifurcacionEntrada = 1 << 10, ModernoBifurcacionEntrada = 1 << 11, ColonialCambio3a5 = 1 << 12,
    ModernoCambio3a5 = 1 << 13, ColonialCambio3a5Jetpack = 1 << 14, ModernoCambio3a5Jetpack = 1 << 15,
    Transitions3 = 1 << 16, ModernoTransversal = 1 << 17, ColonialTransversal = 1 << 18, TutorialTuboColonial = 1 << 19,
    TutorialTuboModerno = 1 << 20, EntradaSubteModerno = 1 << 21, MedioSubte = 1 << 22, SalidaSubte = 1 << 23,
    TransicionSubte = 1 << 24, EntradaAlcantarilla = 1 << 25, SalidaAlcantarilla = 1 << 26,
    MedioAlcantarilla = 1 << 27, PozoAlcantarilla = 1 << 28, VaporAlcantarilla = 1 << 29,
    EntradaSubteColonial = 1 << 30,
    Unclassified = INT32_MIN,
    All = -1,
};

inline constexpr std::uint32_t Bits(EnviromentStyle style) { return static_cast<std::uint32_t>(style); }
inline constexpr EnviromentStyle StyleFromBits(std::uint32_t bits) { return static_cast<EnviromentStyle>(bits); }
inline constexpr EnviromentStyle ToStyle(EnviromentStyleGeneric style) { return static_cast<EnviromentStyle>(style); }
inline constexpr EnviromentStyle ToStyle(EnviromentStyleRio style) { return static_cast<EnviromentStyle>(style); }

// A mask as the city's flag names: an exactly named value ("None", "All", "City") by its name,
// otherwise the names of its bits from the lowest up, joined by ", " ("City, Beach").
std::string FormatStyles(EnviromentCity city, EnviromentStyle mask);
