/*
 * When it starts, this turns its object into something a UI canvas can draw: it adds a rectangle
 * if there is none, then a canvas renderer loaded with the material and mesh from the two fields.
 */
#include "gui/widgets/input/canvas_renderer_3d.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"

void CanvasRenderer3d::Describe(engine::TypeBuilder<CanvasRenderer3d>& type) {
    type.Field("MyMaterial", &CanvasRenderer3d::MyMaterial).Field("pMesh", &CanvasRenderer3d::pMesh);
}

void CanvasRenderer3d::Start() {
    if (!GetComponent<engine::ui::RectTransform>()) {
        // A new UI rectangle places its object by the rectangle; the object stays where it was.
        engine::Transform& own = transform();
        // Held by value, so that adding the rectangle cannot change them before they are written
        // back.
        const glm::vec3 position = own.localPosition();
        const glm::quat rotation = own.localRotation();
        const glm::vec3 scale = own.localScale();
        gameObject().AddComponent<engine::ui::RectTransform>();
        own.SetLocalPosition(position);
        own.SetLocalRotation(rotation);
        own.SetLocalScale(scale);
    }
    auto* renderer = gameObject().AddComponent<engine::ui::CanvasRenderer>();
    renderer->Clear();
    renderer->SetMaterial(MyMaterial, "");
    renderer->SetMesh(pMesh);
}
