#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/rendering/camera.h"

namespace Zorvik::MiniGame {

using CameraCallback = std::function<void()>;

// Fits the orthographic view to the screen and runs the minigame's camera moves on real time,
// so they play on while the game is paused. Every move eases with a sine in and out, applies
// its end value one frame before it reports its end, and cancels the move before it (whose
// callback is then never called).
class CameraAnimator : public engine::Component {
    ENGINE_COMPONENT_NAMED(CameraAnimator, "Zorvik.MiniGame.CameraAnimator")
public:
    static constexpr float kGameSize = 5.5f;

    static void Describe(engine::TypeBuilder<CameraAnimator>& type);

    // Takes the current view as the opening view and fits it; stops any running move.
    void InitGamera();
    // Back to the opening view at once; running moves go on.
    void ResetCamera();
    void ResetCamera(float time, CameraCallback callback);
    // The opening position and rotation at size 5.5.
    void SetGameCamera(float time, CameraCallback callback);
    void ZoomSize(float size, float time, CameraCallback callback);
    void FocusTarget(const engine::Vector3& point, float size, float time, CameraCallback callback);
    void FocusTarget(const engine::GameObject& target, float size, float time, CameraCallback callback);
    void LookAt(const engine::GameObject& target, float time, CameraCallback callback);
    void MoveCamera(const engine::Vector3& position, float time, CameraCallback callback);

    // Mode 0 stretches to the design's aspect, 1 scales by width, 2 fits the design's width on
    // narrower screens; a perspective camera or another mode is left alone.
    void FitViewport(float virtualSize);
    // The virtual size the current orthographic size stands for; 0 for a perspective camera.
    float GetVirtualSize() const;

    engine::Camera* camera() const { return m_camera.Get(); }
    void SetCamera(engine::Camera* camera) { m_camera = camera; }
    float virtualAspectRatio() const { return m_virtualAspectRatio; }
    void SetVirtualAspectRatio(float ratio) { m_virtualAspectRatio = ratio; }
    int scaleMode() const { return m_scaleMode; }
    void SetScaleMode(int mode) { m_scaleMode = mode; }
    void SetFogTransform(engine::GameObject* fog) { m_fogTransform = fog; }
    const engine::Vector3& initialPosition() const { return m_initialPosition; }
    const engine::Quaternion& initialRotation() const { return m_initialRotation; }
    float initialSize() const { return m_initialSize; }

    // The fog layer's scale for a view of that size.
    static float FogScaleFor(float size);
    // (1 - cos(pi min(e, T) / T)) / 2; 1 for a move of no length.
    static float Ease(float elapsed, float time);

private:
    using Apply = std::function<void(float)>;

    // One building block: applies p = Ease(real elapsed) each frame, then calls done.
    engine::Routine Tween(Apply apply, float time, CameraCallback done);
    // Calls the callback once `pending` has dropped to zero, checking once per frame.
    engine::Routine WaitAll(std::shared_ptr<int> pending, CameraCallback callback);
    // Starts the blocks of one operation together, after stopping every running move.
    void Run(std::initializer_list<std::pair<Apply, float>> blocks, CameraCallback callback);

    Apply MoveTo(const engine::Vector3& target) const;
    Apply RotateTo(const engine::Quaternion& target) const;
    Apply ZoomTo(float size, float time);

    engine::Ref<engine::Camera> m_camera;
    float m_virtualAspectRatio = 16.0f / 9.0f;
    int m_scaleMode = 2;
    engine::Vector3 m_initialPosition{0.0f};
    engine::Quaternion m_initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_initialSize = kGameSize;
    engine::Ref<engine::GameObject> m_fogTransform;
};

}  // namespace Zorvik::MiniGame
