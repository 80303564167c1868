#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/ui/text.h"
#include "services/crosspromotion/acp_view.h"
#include "services/crosspromotion/ad_type.h"
#include "services/crosspromotion/background_controller.h"
#include "services/crosspromotion/bubble_controller.h"
#include "services/crosspromotion/cross_promotion_manager.h"

// The cross-promotion view of bubbles: one promoted game at a time waits as a bubble docked at
// a corner or edge of the camera's visible rectangle; a touch throws it into the screen and a
// second later the next game's bubble slides into the dock. Floating bubbles darken the screen
// with a background; touching it clears them. The view reads the first touch itself and runs
// the unscaled physics within the camera's rectangle. All waits are unscaled. Main thread only.
class BubbleCPView : public ACPView {
    ENGINE_COMPONENT(BubbleCPView)
public:
    enum class DockPosition {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleRight = 4,
        BottomLeft = 5,
        BottomCenter = 6,
        BottomRight = 7,
    };

    static constexpr double kSlideTime = 1.0;
    static constexpr double kNextAdDelay = 1.0;
    static constexpr double kPopDelay = 1.0;
    static constexpr float kFadeTime = 1.0f;
    // How much farther out than the dock offset new bubbles appear.
    static constexpr float kInstantiateDistance = 3.5f;

    static void Describe(engine::TypeBuilder<BubbleCPView>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool HasActiveContent() const override { return !m_activeBubbles.empty(); }
    void CloseActiveContent() override { OnBackgroundTouch(); }

    void OnCreateAd(const CrossPromotionManager::AdPtr& crossPromotionAd);
    void GetNextAd();

    void OnPointerDown(const engine::Vector2& position);
    void OnPointerUp(const engine::Vector2& position);
    void OnDrag(const engine::Vector2& position, const engine::Vector2& deltaPosition);
    void OnClick(BubbleController& bubbleController);
    void OnBackgroundTouch();
    void OnBackgroundRelease();
    void UpdateBackground();
    void UpdateQuantityPopup();
    void AdjustDocks();

    engine::Vector3 GetDockPosition() const;
    engine::Vector3 GetDockPositionFinal() const;
    engine::Vector3 GetDockPositionInstantiate() const;
    engine::Bounds CreateCameraBounds();
    static KxLib::CrossPromotion::BubbleMode GetBubbleMode();
    static bool GetAutoReset() { return ReadAutoReset(); }
    void CheckResetAdSequence();

    const std::vector<engine::Ref<BubbleController>>& activeBubbles() const { return m_activeBubbles; }
    const std::vector<engine::Ref<BubbleController>>& bubblesInstances() const { return m_bubblesInstances; }
    int numberBubbleUndocked() const { return m_NumberBubbleUndocked; }
    bool isDocking() const { return m_IsDocking; }
    bool isDrag() const { return m_IsDrag; }
    BubbleController* lastBubble() const { return m_LastBubble.Get(); }
    const engine::Bounds& cameraBounds() const { return m_CameraBounds; }
    KxLib::CrossPromotion::BubbleMode bubbleModeDefault() const { return m_bubbleModeDefault; }
    bool autoReset() const { return m_AutoReset; }
    BackgroundController* background() const { return m_Background.Get(); }
    engine::GameObject* quantityPopup() const { return m_QuantityPopup.Get(); }
    engine::ui::Text* quantityPopupText() const { return m_QuantityPopupText.Get(); }
    DockPosition dockPosition() const { return m_DockPosition; }
    void SetDockPosition(const DockPosition dock) { m_DockPosition = dock; }
    const engine::Vector3& dockOffset() const { return m_DockOffset; }
    void SetDockOffset(const engine::Vector3& offset) { m_DockOffset = offset; }

private:
    engine::Vector3 ToWorld(const engine::Vector2& position, float depth) const;
    // A bubble left the dock: its entry counts as shown, the next one comes a second later.
    void LeftDock(BubbleController& bubble);
    static void Remove(std::vector<engine::Ref<BubbleController>>& bubbles, const BubbleController& bubble);
    Callback<CrossPromotionManager::AdPtr> QuantityHandler();
    void OnAdDownloaded(CrossPromotionManager::AdPtr ad);

    engine::Routine WaitFirstAd();
    engine::Routine GetNextAdLater();
    engine::Routine SlideToDock(engine::Ref<BubbleController> bubble, engine::Vector3 from, engine::Vector3 to);
    engine::Routine OpenPopped(engine::Ref<BubbleController> bubble);
    engine::Routine FadeBackgroundAtEndOfFrame();

    engine::Ref<engine::GameObject> m_BubbleContent;
    float m_BubbleInitialScale = 1.0f;
    float m_BubbleFinalScale = 1.0f;
    KxLib::CrossPromotion::BubbleMode m_bubbleModeDefault = KxLib::CrossPromotion::BubbleMode::small;
    DockPosition m_DockPosition = DockPosition::TopRight;
    engine::Vector3 m_DockOffset{0.0f};
    bool m_AutoReset = true;
    engine::Ref<engine::GameObject> m_Bubble;
    engine::Ref<BackgroundController> m_Background;
    float m_BackgroundAlpha = 0.6f;
    engine::Ref<engine::GameObject> m_QuantityPopup;
    bool m_ShowQuantityPopup = false;
    engine::Ref<engine::ui::Text> m_QuantityPopupText;
    bool m_IsDocking = false;
    engine::Bounds m_CameraBounds{};
    std::vector<engine::Ref<BubbleController>> m_activeBubbles;
    std::vector<engine::Ref<BubbleController>> m_bubblesInstances;
    int m_NumberBubbleUndocked = 0;
    bool m_IsDrag = false;
    engine::Ref<BubbleController> m_LastBubble;
    float m_MoveThreshold = 0.1f;
    bool m_listensDownloads = false;
};
