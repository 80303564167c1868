/*
 * Builds a camera's view and projection matrices and converts between world points and target
 * pixels. Both directions use PixelViewport and ViewProjection, so the rectangle, a forced aspect
 * and a custom view affect them alike. Enabling and disabling add the camera to and remove it from
 * its world's render system, which main() searches. Render only runs the hook components on the
 * camera's object, first all the pre-render hooks and then the post-render ones.
 */
#include "engine/rendering/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/color_codec.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/rendering/camera_render_system.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("aspect", &Camera::aspect);
}

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    return world ? world->rendering().FirstTagged(kMainCameraTag) : nullptr;
}

namespace {
void RunHooks(const GameObject& object, void (CameraRenderHooks::*hook)()) {
    // Index loop: a hook may add or remove components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        auto* hooks = dynamic_cast<CameraRenderHooks*>(&component);
        // The enabled state is read at each component's turn, so one hook can silence a later one.
        if (hooks && component.isActiveAndEnabled()) (hooks->*hook)();
    }
}
}  // namespace

void Camera::Render() {
    RunHooks(gameObject(), &CameraRenderHooks::OnPreRender);
    RunHooks(gameObject(), &CameraRenderHooks::OnPostRender);
}

void Camera::OnEnable() { gameObject().world().rendering().Add(*this); }

void Camera::OnDisable() { gameObject().world().rendering().Remove(*this); }

glm::mat4 Camera::worldToCameraMatrix() const {
    // Returned as it was set, so a custom view must also look down -z.
    if (m_customView) return m_view;
    // The camera looks down +z while GL looks down -z: flip z after the inverse pose.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // A point 5 units ahead of the camera gets view z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

void Camera::SetWorldToCameraMatrix(const glm::mat4& view) {
    m_view = view;
    m_customView = true;
}

glm::vec4 Camera::PixelViewport() const {
    const RenderTexture* const target = targetTexture.Get();
    const float width = static_cast<float>(target ? target->width() : Screen::width());
    const float height = static_cast<float>(target ? target->height() : Screen::height());
    return {rect.x * width, rect.y * height, rect.z * width, rect.w * height};
}

float Camera::viewportAspect() const {
    const glm::vec4 viewport = PixelViewport();
    return viewport.w > 0.0f && viewport.z > 0.0f ? viewport.z / viewport.w : 1.0f;
}

glm::mat4 Camera::ViewProjection() const {
    return ProjectionMatrix(projectionAspect(viewportAspect())) * worldToCameraMatrix();
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& position) const {
    const glm::vec4 viewport = PixelViewport();
    const glm::vec4 clip = ViewProjection() * glm::vec4(position, 1.0f);
    // In perspective, w is the depth in front of the camera and is zero on the camera's own plane;
    // 1 keeps the result finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Taken from view space, because clip depth is not linear in perspective. It is negative
    // behind the camera, where the pixel position is mirrored, so callers can tell the two apart.
    const float distance = -(worldToCameraMatrix() * glm::vec4(position, 1.0f)).z;
    // Maps -1..1 onto the viewport: with x = 0 and width 800, an ndc of 0 lands on pixel 400.
    return {viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.z, viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.w, distance};
}

Ray Camera::ScreenPointToRay(const glm::vec2 position) const {
    const glm::vec4 viewport = PixelViewport();
    // An empty viewport would divide by zero below.
    const float width = viewport.z > 0.0f ? viewport.z : 1.0f;
    const float height = viewport.w > 0.0f ? viewport.w : 1.0f;
    const glm::vec2 ndc{(position.x - viewport.x) / width * 2.0f - 1.0f, (position.y - viewport.y) / height * 2.0f - 1.0f};
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    // In GL clip space z = -1 is the near plane and z = 1 the far plane; the two unprojected
    // points span the ray.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    return {origin, glm::normalize(glm::vec3(farPoint) / farPoint.w - origin)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& position) const {
    const Ray ray = ScreenPointToRay(glm::vec2(position));
    // The ray starts on the near plane; move along it until the view depth is z.
    const glm::vec3 forward = glm::normalize(glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f)));
    const float along = glm::dot(ray.direction, forward);
    // A ray that does not advance along the view axis can never reach the depth, so its start is
    // returned.
    if (along <= 0.0f) return ray.origin;
    // Depth grows by `along` per unit of ray. With the near plane at 0.3, z = 10 and along = 0.5,
    // the step is 9.7 / 0.5 = 19.4.
    return ray.origin + ray.direction * ((position.z - nearClipPlane) / along);
}

glm::mat4 Camera::ProjectionMatrix(const float aspect) const {
    const float shape = aspect > 0.0f ? aspect : 1.0f;
    if (orthographic) {
        // orthographicSize is half the height: size 5 at aspect 1.6 gives a half width of 8.
        const float halfWidth = orthographicSize * shape;
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), shape, nearClipPlane, farClipPlane);
}

}  // namespace engine
