/*
 * Registers the texture path and uvRect; the two live references stay unregistered.
 */
#include "engine/ui/raw_image.h"

namespace engine::ui {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine::ui
