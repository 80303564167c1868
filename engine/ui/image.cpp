/*
 * Registers the image's fields and limits the fill amount given to its setter.
 */
#include "engine/ui/image.h"

#include "engine/math/mathf.h"

namespace engine::ui {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

// Values outside the range are pulled to its nearest end: 1.3 is stored as 1 and -0.2 as 0.
void Image::SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }

}  // namespace engine::ui
