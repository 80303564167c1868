#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/record_codec.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/keys/multiplayer_consumable_type.h"
#include "net/records/network_player_info.h"
#include "race/screens/name_tag_placement.h"
#include "run/rules/subscription.h"
#include "screens/ingame/gui_in_game.h"

class ItemList;
class MultiplayerGameRules;
class UNetwork;
class ZorvikCharacter;
namespace engine {
class Animation;
class Animator;
class Camera;
class GameObject;
class Transform;
namespace ui {
class Image;
class MeshText;
class RectTransform;
}  // namespace ui
}  // namespace engine

// The race HUD (screen 23): the local player's place, a name tag over each runner ahead, a
// warning marker per incoming rocket, the alert while an orb closes in from behind and the
// pickup button. Losing the internet or going to the background ends the race with the
// connection-error popup.
class GUIInGameMultiplayer : public GUIInGame {
    ENGINE_COMPONENT(GUIInGameMultiplayer)
public:
    using PlayerInfo = std::shared_ptr<NetworkPlayerInfo>;

    // One player's name tag: a near tag over the runner and a smaller far tag.
    struct SerializeNameIndicator {
        engine::Ref<engine::ui::MeshText> nameText;
        engine::Ref<engine::ui::RectTransform> rectIndicatorPosition;
        engine::Ref<engine::ui::RectTransform> rectShotIndicatorPosition;
        engine::Ref<ZorvikCharacter> zorvikCharacter;
        bool m_isActiveIndicator = false;

        bool isActive() const { return m_isActiveIndicator; }
        void SetActiveIndicator(bool active) const;
        void SetActiveShotIndicator(bool active) const;
        // The flag, and both tags when `applyObject`.
        void SetActive(bool isActive, bool applyObject);

        static void DescribeRecord(engine::RecordBuilder<SerializeNameIndicator>& record);
    };

    struct PickupIcon {
        MultiplayerConsumableType type = MultiplayerConsumableType::None;
        std::string icon;
    };

    static void Describe(engine::TypeBuilder<GUIInGameMultiplayer>& type);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void StartListeners() override;
    void RemoveListeners() override;

    // The pickup button.
    void ActivePickupOnClick();
    void ActivePickupButton(MultiplayerConsumableType kind);
    void FinishLineReached(ZorvikCharacter* runner);
    // A rocket coming from behind: a marker that follows it until it passes the camera.
    void SetIndicator(engine::Transform* rocket);
    // An orb aimed at the local runner.
    void YouAreTarget(engine::Transform* orb);
    void ZKOnPlayerDisconnected(const PlayerInfo& record);
    // Ends the race with the connection-error popup, once while it is open.
    void CloseMultiplayerGame();

    // Per frame, also run by the frame itself.
    void UpdateNameIndicators();
    void UpdateTargetIndicator();

    std::string GetPickupSprite(MultiplayerConsumableType kind) const;
    bool IsBackToPlayerLocal(const ZorvikCharacter& runner) const;
    float DistanceToPlayerLocal(const ZorvikCharacter& runner) const;
    float DistanceToPlayerLocal(const engine::Transform& target) const;
    bool ObjectIsBackPlayerLocal(const engine::Transform& target) const;
    NameTagPlacement::Settings tagSettings() const {
        return {m_viewportMin, m_viewportMax, m_distanceChangeIndicator, m_maxSizeReduceIndicator};
    }

    const std::vector<SerializeNameIndicator>& serializeNameIndicators() const { return m_serializeNameIndicators; }
    const std::vector<PickupIcon>& pickupsIcons() const { return m_pickupsIcons; }
    bool buttonPickupAvailable() const { return m_buttonPickupAvailable; }
    bool isTargetActive() const { return m_isTargetActive; }
    float distanceInitToShowTarget() const { return m_distanceInitToShowTarget; }
    int numberCharacters() const { return m_numberCharacters; }
    float fixedScreenWitdh() const { return m_fixedScreenWitdh; }
    float canvasHeight() const { return m_canvasHeight; }

private:
    void MeasureCanvas();
    void PrepareNameIndicators();
    void PreparePickupIcons();
    void SendFirstSessionAnalytic() const;
    engine::Routine CheckInternetAccess();
    engine::Routine ActivePickupButtonRoutine(MultiplayerConsumableType kind);
    engine::Routine TrackWarningIndicator(engine::Ref<engine::GameObject> marker, engine::Ref<engine::GameObject> rocket);
    void UpdatePositionText();
    void PlaceNameIndicator(SerializeNameIndicator& indicator, const ZorvikCharacter& runner) const;
    void NameIndicatorDisconnected(const NetworkPlayerInfo& record);
    void DisableIndicators(int index) const;
    void ShowButtonPickup() const;
    void HideButtonPickup() const;
    void ShowTarget(bool shown) const;
    float LocalZ() const;
    glm::vec2 ToViewport(const glm::vec3& world) const;

    engine::Ref<engine::Camera> m_camera;
    float m_fixedScreenWitdh = 0.0f;
    float m_canvasHeight = 0.0f;
    int m_numberCharacters = 0;
    engine::Ref<ZorvikCharacter> m_characterLocal;
    engine::Ref<MultiplayerGameRules> m_multiplayerGameRules;
    PlayerInfo m_networkLocalPlayerInfo;
    std::vector<SerializeNameIndicator> m_serializeNameIndicators;
    float m_indicatorOffSetYInPlayer = 2.0f;
    engine::Ref<engine::GameObject> m_warningIndicatorBase;
    float m_viewportMin = 0.1f;
    float m_viewportMax = 0.9f;
    float m_distanceChangeIndicator = 20.0f;
    float m_maxSizeReduceIndicator = 0.6f;
    engine::Ref<ItemList> m_pickupsIconsUI;
    engine::Ref<engine::Animator> m_pickupButtonAnim;
    engine::Ref<engine::Animation> m_pickupButtonRollAnim;
    engine::Ref<engine::ui::Image> m_buttonPickupIcon;
    float m_timeToActivePickupButton = 2.0f;
    engine::Ref<engine::ui::Image> m_pressPickupArrow;
    std::vector<PickupIcon> m_pickupsIcons;
    bool m_buttonPickupAvailable = false;
    engine::Ref<engine::ui::MeshText> m_positionText;
    engine::Ref<engine::GameObject> m_targetIndicator;
    engine::Ref<engine::ui::RectTransform> m_rectTranformBgIndicator;
    float m_minDistanceToShowTarget = 30.0f;
    engine::AnimationCurve m_curveScaleIndicator;
    bool m_isTargetActive = false;
    float m_distanceInitToShowTarget = 30.0f;
    std::vector<engine::Ref<engine::GameObject>> m_object;
    int m_shownPlace = -1;
    engine::Coroutine m_pickupButtonRoutine;
    // Guards the session's disconnect callback, which cannot be taken out of its list.
    std::shared_ptr<bool> m_disconnectListening;

    Subscription<engine::Transform*> m_warningListener{
        MultiplayerEvents::GUIEvents::ShowWarningIndicator,
        Callback<engine::Transform*>::Bind<&GUIInGameMultiplayer::SetIndicator>(this)};
    Subscription<engine::Transform*> m_targetListener{
        MultiplayerEvents::GUIEvents::ShowTargetIndicator,
        Callback<engine::Transform*>::Bind<&GUIInGameMultiplayer::YouAreTarget>(this)};
    Subscription<MultiplayerConsumableType> m_equippedListener{
        MultiplayerEvents::PickupEvents::PickupEquipped,
        Callback<MultiplayerConsumableType>::Bind<&GUIInGameMultiplayer::ActivePickupButton>(this)};
    Subscription<ZorvikCharacter*> m_finishListener{
        MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine,
        Callback<ZorvikCharacter*>::Bind<&GUIInGameMultiplayer::FinishLineReached>(this)};
};
