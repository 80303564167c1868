#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/resources/asset.h"

namespace engine {

// A surface a renderer draws with: a colour. Loaded from "<path>.json": {"color": [r, g, b, a]}.
class Material : public Asset {
public:
    explicit Material(Color color = Color::white()) : color(color) {}

    // Null (logged) for malformed text or an unknown member.
    static std::unique_ptr<Material> FromText(const std::string& path, std::string text);

    Color color;
};

}  // namespace engine
