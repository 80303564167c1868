/*
 * Registers a graphic's fields and looks up its rectangle and canvas afresh on each call, with no
 * cached result to go stale.
 */
#include "engine/ui/graphic.h"

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Field("material", &Graphic::material);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
    for (const Transform* node = &transform(); node; node = node->parent()) {
        auto* found = node->gameObject().GetComponent<Canvas>();
        // A disabled canvas is passed over and the walk goes on upward; null means no object up to
        // the root has an enabled one.
        if (found && found->enabled()) return found;
    }
    return nullptr;
}

}  // namespace engine::ui
