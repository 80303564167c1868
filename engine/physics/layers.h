#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's table of the 32 object layers: numbers with optional names. The defaults name
// layer 0 "Default", layer 5 "UI" and the game's "Floor", "Obstacle", "Character" and "UI3D"; every other
// layer is known by its number until a name is set. Main thread only.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kAllLayers = -1;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The mask with the bit of every named layer; unknown names are logged and add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // False (and nothing changes) for a number outside 0..31. An empty name unnames the layer.
    static bool SetLayerName(int layer, std::string_view name);
    static void ResetToDefaults();
    // Counts the changes of the name table, so that a caller may keep a mask it looked up.
    static unsigned Version();

    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
};

}  // namespace engine
