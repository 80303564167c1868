/*
 * Keeps one process-wide table of layer names, indexed by layer number and filled with defaults on
 * first use. Lookups scan it in number order, so the lowest layer wins when two share a name. Both
 * ways of changing the table raise the version counter.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {

struct DefaultName {
    int layer;
    std::string_view name;
};

// The project's layer names; numbers 8..12 leave 1..7 free for engine uses.
constexpr DefaultName kDefaultNames[] = {
    {0, "Default"}, {5, "UI"}, {8, "Floor"}, {10, "Obstacle"}, {11, "Character"}, {12, "UI3D"},
};

using NameTable = std::array<std::string, Layers::kCount>;

NameTable MakeDefaults() {
    NameTable names;
    for (const DefaultName& entry : kDefaultNames) names[static_cast<std::size_t>(entry.layer)] = entry.name;
    return names;
}

NameTable& Names() {
    static NameTable names = MakeDefaults();
    return names;
}

unsigned g_version = 0;

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) { return IsValid(layer) ? Names()[static_cast<std::size_t>(layer)] : std::string(); }

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Layers: no layer named '" + std::string(name) + "'");
            continue;
        }
        // The shift is unsigned because layer 31 uses the top bit. With the defaults, "Floor" and
        // "Obstacle" give 256 + 1024 = 1280.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool Layers::SetLayerName(int layer, std::string_view name) {
    if (!IsValid(layer)) return false;
    Names()[static_cast<std::size_t>(layer)] = name;
    // Counted even when the new name equals the old one.
    ++g_version;
    return true;
}

void Layers::ResetToDefaults() {
    Names() = MakeDefaults();
    ++g_version;
}

unsigned Layers::Version() { return g_version; }

}  // namespace engine
