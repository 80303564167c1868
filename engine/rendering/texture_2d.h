#pragma once

#include "engine/core/object.h"

namespace engine {

// An image of a size in pixels. Headless it holds no pixels.
class Texture2D : public Object {
public:
    Texture2D(int width, int height) : m_width(width), m_height(height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
};

}  // namespace engine
