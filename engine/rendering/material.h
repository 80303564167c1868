#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/resources/asset.h"

namespace engine {

// A surface a renderer draws with: a colour, named colour and float properties (a tint such as
// "_TintColor" multiplies the drawn colour) and a render queue (kTransparentQueue and above
// draw blended, after the opaque meshes, lower queues first). Loaded from "<path>.json":
//   {"color": [r, g, b, a], "colors": {"_TintColor": [r, g, b, a]}, "floats": {"_X": 0.5},
//    "textures": {"_MainTex": "Textures/Sky"}, "renderQueue": 3000}
// A texture property is the resource path of a PNG file (without extension); "_MainTex" is the
// picture a mesh renderer draws with it.
class Material : public Asset {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;
    static constexpr std::string_view kTintColor = "_TintColor";
    static constexpr std::string_view kMainTex = "_MainTex";

    explicit Material(Color color = Color::white()) : color(color) {}

    // Null (logged) for malformed text or an unknown member.
    static std::unique_ptr<Material> FromText(const std::string& path, std::string text);
    // A copy with its own properties, not owned by Resources.
    std::unique_ptr<Material> Clone() const;

    bool HasProperty(std::string_view name) const;
    // Unknown names read as white and 0.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Unknown names read as the empty path.
    const std::string& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string path);

    // The colour times the tint, when there is one.
    Color drawnColor() const;
    bool transparent() const { return renderQueue >= kTransparentQueue; }

    Color color;
    int renderQueue = kGeometryQueue;

private:
    template <class T>
    struct Property {
        std::string name;
        T value;
    };
    std::vector<Property<Color>> m_colors;
    std::vector<Property<float>> m_floats;
    std::vector<Property<std::string>> m_textures;
};

}  // namespace engine
