/*
 * Turns city numbers and style masks into readable text. FormatStyles picks a name table by city
 * and uses the number of each set bit as the index into it, so the tables must follow the bit
 * order of the style enums.
 */
#include "track/environment/enviroment_style.h"

#include <array>
#include <string_view>

namespace {

using BitNames = std::array<std::string_view, 32>;

// Entry n names bit n, as in EnviromentStyleGeneric: index 4, Park, is 1 << 4. Leaving out an
// entry would still compile, but it would shift the later names and leave the last one empty.
constexpr BitNames kGenericNames = {
    "City",  "Beach", "Forest", "BeachForest", "Park", "FullBridge", "BridgeStart", "BridgeMiddle",
    "BridgeEnd", "ModernoTruck", "ColonialTruck", "ColonialInicial", "JunglaInicial", "ForestInicial",
    "Colonialcopa2", "Modernocopa2", "E17", "E18", "E19", "E20", "E21", "E22", "E23", "E24", "E25", "E26",
    "E27", "E28", "E29", "E30", "E31", "Unclassified",
};

constexpr BitNames kRioNames = {
    "Moderno", "ModernoInicial", "ModernoCopa", "Colonial", "ColonialInicial", "ColonialCopa", "Jungla", "Tutorial",
    "ModernoEntrada", "ColonialEntrada", "ColonialBifurcacionEntrada", "ModernoBifurcacionEntrada",
    "ColonialCambio3a5", "ModernoCambio3a5", "ColonialCambio3a5Jetpack", "ModernoCambio3a5Jetpack", "Transitions3",
    "ModernoTransversal", "ColonialTransversal", "TutorialTuboColonial", "TutorialTuboModerno",
    "EntradaSubteModerno", "MedioSubte", "SalidaSubte", "TransicionSubte", "EntradaAlcantarilla",
    "SalidaAlcantarilla", "MedioAlcantarilla", "PozoAlcantarilla", "VaporAlcantarilla", "EntradaSubteColonial",
    "Unclassified",
};

}  // namespace

std::string_view CityName(EnviromentCity city) {
    switch (city) {
        case EnviromentCity::Generic: return "Generic";
        case EnviromentCity::Rio: return "Rio";
        case EnviromentCity::Max: break;
    }
    return "";
}

std::string FormatStyles(EnviromentCity city, EnviromentStyle mask) {
    const std::uint32_t bits = Bits(mask);
    if (bits == 0) return "None";
    if (bits == Bits(EnviromentStyle::All)) return "All";
    // Cities other than Rio, Max included, read the generic names.
    const BitNames& names = city == EnviromentCity::Rio ? kRioNames : kGenericNames;
    std::string text;
    for (unsigned bit = 0; bit < 32; ++bit) {
        // Rio with mask 9 has bits 0 and 3 set and gives "Moderno, Colonial"; the generic table
        // gives "City, BeachForest" for the same mask.
        if (!((bits >> bit) & 1u)) continue;
        if (!text.empty()) text += ", ";
        text += names[bit];
    }
    return text;
}
