#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite over the element's rectangle, optionally filled only in part (progress bars).
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    static void Describe(TypeBuilder<Image>& type);

    // Kept in 0..1.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    // The sprite's resource path; empty for a plain colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

private:
    float m_fillAmount = 1.0f;
};

}  // namespace engine::ui
