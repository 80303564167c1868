/*
 * Drives the race's in-game screen on top of the normal run screen. Start collects the camera,
 * rules, local runner and session record, then prepares the name tags and pickup icons that later
 * steps rely on. Update measures the canvas first and then refreshes the place text, name tags and
 * orb alert from the runners' positions. Rocket markers, the pickup button roll and the internet
 * check run as coroutines beside it. Losing the connection or pausing the app leads to the error
 * popup.
 */
#include "race/screens/gui_in_game_multiplayer.h"

#include <algorithm>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/rendering/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/globals.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/lists/item_list.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/native/internet_reachability.h"
#include "platform/remote_config/remote_config_reads.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/screens/race_screens_texts.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "services/analytics/analytics_event_sender.h"

namespace {

namespace Texts = ZK::UI::RaceScreensTexts;
using Placement = NameTagPlacement::Kind;

void SetShown(const engine::Ref<engine::ui::RectTransform>& tag, const bool shown) {
    if (engine::ui::RectTransform* const rect = tag.Get()) rect->gameObject().SetActive(shown);
}

// Gives an empty string when there is no network; ZKOnPlayerDisconnected reads that as the local
// player being cut off.
std::string LocalClientId() {
    const UNetwork* const network = UNetwork::current();
    return network ? std::string(network->localClientId()) : std::string();
}

}  // namespace

// ---- Name tag record ------------------------------------------------------------------------

void GUIInGameMultiplayer::SerializeNameIndicator::DescribeRecord(
    engine::RecordBuilder<SerializeNameIndicator>& record) {
    // The registered names are separate strings, so renaming a member in C++ does not rename its
    // key here.
    record.Field("nameText", &SerializeNameIndicator::nameText)
        .Field("rectIndicatorPosition", &SerializeNameIndicator::rectIndicatorPosition)
        .Field("rectShotIndicatorPosition", &SerializeNameIndicator::rectShotIndicatorPosition);
}

void GUIInGameMultiplayer::SerializeNameIndicator::SetActiveIndicator(const bool active) const {
    SetShown(rectIndicatorPosition, active);
}

void GUIInGameMultiplayer::SerializeNameIndicator::SetActiveShotIndicator(const bool active) const {
    SetShown(rectShotIndicatorPosition, active);
}

// The flag decides whether Update handles this tag at all. With applyObject false only the flag
// changes; with true both the near and the far object follow it, until PlaceNameIndicator picks
// one of them.
void GUIInGameMultiplayer::SerializeNameIndicator::SetActive(const bool isActive, const bool applyObject) {
    m_isActiveIndicator = isActive;
    if (!applyObject) return;
    SetActiveIndicator(isActive);
    SetActiveShotIndicator(isActive);
}

// ---- Screen ---------------------------------------------------------------------------------

void GUIInGameMultiplayer::Describe(engine::TypeBuilder<GUIInGameMultiplayer>& type) {
    type.Base<GUIInGame>()
        .Field("m_serializeNameIndicators", &GUIInGameMultiplayer::m_serializeNameIndicators)
        .Field("m_indicatorOffSetYInPlayer", &GUIInGameMultiplayer::m_indicatorOffSetYInPlayer)
        .Field("m_warningIndicatorBase", &GUIInGameMultiplayer::m_warningIndicatorBase)
        .Field("m_viewportMin", &GUIInGameMultiplayer::m_viewportMin)
        .Field("m_viewportMax", &GUIInGameMultiplayer::m_viewportMax)
        .Field("m_distanceChangeIndicator", &GUIInGameMultiplayer::m_distanceChangeIndicator)
        .Field("m_maxSizeReduceIndicator", &GUIInGameMultiplayer::m_maxSizeReduceIndicator)
        .Field("m_pickupsIconsUI", &GUIInGameMultiplayer::m_pickupsIconsUI)
        .Field("m_pickupButtonAnim", &GUIInGameMultiplayer::m_pickupButtonAnim)
        .Field("m_pickupButtonRollAnim", &GUIInGameMultiplayer::m_pickupButtonRollAnim)
        .Field("m_buttonPickupIcon", &GUIInGameMultiplayer::m_buttonPickupIcon)
        .Field("m_timeToActivePickupButton", &GUIInGameMultiplayer::m_timeToActivePickupButton)
        .Field("m_pressPickupArrow", &GUIInGameMultiplayer::m_pressPickupArrow)
        .Field("m_positionText", &GUIInGameMultiplayer::m_positionText)
        .Field("m_targetIndicator", &GUIInGameMultiplayer::m_targetIndicator)
        .Field("m_rectTranformBgIndicator", &GUIInGameMultiplayer::m_rectTranformBgIndicator)
        .Field("m_minDistanceToShowTarget", &GUIInGameMultiplayer::m_minDistanceToShowTarget)
        .Field("m_curveScaleIndicator", &GUIInGameMultiplayer::m_curveScaleIndicator)
        .Method("ActivePickupOnClick", &GUIInGameMultiplayer::ActivePickupOnClick);
}

void GUIInGameMultiplayer::Start() {
    // The base subscribes the listeners and tells the ads a run is on screen.
    GUIInGame::Start();
    m_camera = engine::Camera::main();
    MeasureCanvas();
    // The rules and the session may each be absent. The runner is looked for again in
    // UpdateNameIndicators, but the session record is read only here, so without a session the
    // place text is never updated.
    m_multiplayerGameRules = MultiplayerGameRules::current();
    if (const MultiplayerGameRules* const rules = m_multiplayerGameRules.Get()) {
        m_numberCharacters = static_cast<int>(rules->runners().size());
        m_characterLocal = rules->character();
    }
    if (MultiplayerSession* const session = MultiplayerSessionManager::currentSession()) {
        m_networkLocalPlayerInfo = session->localPlayerInfo();
    }
    // Needs the rules fetched above, as it pairs each tag with a runner from their list.
    PrepareNameIndicators();
    PreparePickupIcons();
    SendFirstSessionAnalytic();
    StartCoroutine(CheckInternetAccess());
}

void GUIInGameMultiplayer::MeasureCanvas() {
    // The reference canvas is as high as the screen's own rectangle, which fills the canvas.
    const auto* const canvas = gameObject().GetComponent<engine::ui::RectTransform>();
    const float canvasHeight = canvas ? canvas->rect().height : 0.0f;
    // Falls back to the fixed screen height when the rectangle is missing or has no height yet, so
    // later placement never works with a zero canvas height.
    m_canvasHeight = canvasHeight > 0.0f ? canvasHeight : static_cast<float>(Globals::SCREEN_HEIGHT);
    const int height = engine::Screen::height();
    // The width follows from the window's aspect ratio: a 540 by 960 window on a canvas 1920 high
    // gives 540 / 960 * 1920 = 1080. The casts keep the division from being cut to a whole number.
    // A window without height is treated as square.
    m_fixedScreenWitdh = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) * m_canvasHeight
                                    : m_canvasHeight;
}

void GUIInGameMultiplayer::PrepareNameIndicators() {
    // All tags start hidden, so those without a runner in the race stay off and are skipped by
    // Update.
    for (SerializeNameIndicator& indicator : m_serializeNameIndicators) indicator.SetActive(false, true);
    const MultiplayerGameRules* const rules = m_multiplayerGameRules.Get();
    if (!rules) return;
    for (const MultiplayerGameRules::RaceRunner& entry : rules->runners()) {
        if (!entry.record || !entry.runner) continue;
        // A tag belongs to a player index, not to a place in the runner list, so skipped entries
        // do not shift the others. Indices beyond the available tags are ignored.
        const std::size_t index = entry.record->playerIndex();
        if (index >= m_serializeNameIndicators.size()) continue;
        SerializeNameIndicator& indicator = m_serializeNameIndicators[index];
        indicator.SetActive(true, true);
        if (engine::ui::MeshText* const name = indicator.nameText.Get()) name->text = entry.record->playerName();
        indicator.zorvikCharacter = entry.runner;
    }
}

void GUIInGameMultiplayer::PreparePickupIcons() {
    m_pickupsIcons.clear();
    const ItemList* const icons = m_pickupsIconsUI.Get();
    for (const MultiplayerConsumableType kind : Texts::kPickupKinds) {
        const std::string_view name = Texts::KindName(kind);
        const auto* const image = icons ? icons->GetObject<engine::ui::Image>(name) : nullptr;
        // An entry is added even when no image is found, with an empty sprite name, so each listed
        // kind has its record.
        m_pickupsIcons.push_back({kind, image ? image->sprite : std::string()});
    }
    // The button takes presses only after ActivePickupButtonRoutine has finished a roll.
    m_buttonPickupAvailable = false;
}

void GUIInGameMultiplayer::SendFirstSessionAnalytic() const {
    // The stored flag outlives the app's run, so the property and event are not sent again in
    // later races.
    if (FilePlayerPrefs::GetInt(Texts::kFirstIngameKey, 0) != 0) return;
    if (AnalyticsEventSender* const sender = AnalyticsEventSender::Instance()) {
        sender->SetUserProperty(Texts::kMultiplayerStateProperty, Texts::kMultiplayerStatePlayed);
        sender->LogEvent(Texts::kMultiplayerStateEvent);
    }
    FilePlayerPrefs::SetInt(Texts::kFirstIngameKey, 1);
    FilePlayerPrefs::Save();
}

engine::Routine GUIInGameMultiplayer::CheckInternetAccess() {
    while (true) {
        // The wait comes first, so the first check is one second after Start. The routine ends
        // after the first failed check instead of reporting the loss every second.
        co_await engine::WaitForSeconds(1.0);
        if (!platform::InternetReachability::Current().reachable()) {
            CloseMultiplayerGame();
            co_return;
        }
    }
}

void GUIInGameMultiplayer::StartListeners() {
    m_warningListener.Add();
    m_targetListener.Add();
    m_equippedListener.Add();
    m_finishListener.Add();
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    if (!session) return;
    // The handler added to the session below is never taken out of the event. This shared flag is
    // what silences it: RemoveListeners sets it to false, and the lambda's own copy of the pointer
    // keeps the flag alive even after the screen is gone.
    m_disconnectListening = std::make_shared<bool>(true);
    session->OnPlayerDisconnectedEvent().Add(
        [listening = m_disconnectListening, self = engine::Ref<GUIInGameMultiplayer>(this)](const PlayerInfo& record) {
            // The flag covers a screen that stopped listening, the reference one that was
            // destroyed, and the record check guards the dereference in ZKOnPlayerDisconnected.
            if (*listening && self && record) self->ZKOnPlayerDisconnected(record);
        });
}

void GUIInGameMultiplayer::RemoveListeners() {
    m_warningListener.Remove();
    m_targetListener.Remove();
    m_equippedListener.Remove();
    m_finishListener.Remove();
    // The pointer is null if there was no session when listening began.
    if (m_disconnectListening) *m_disconnectListening = false;
}

void GUIInGameMultiplayer::Update() {
    // The canvas follows the window's size.
    MeasureCanvas();
    // These steps come after measuring because the name tags are placed in canvas units.
    UpdatePositionText();
    UpdateNameIndicators();
    UpdateTargetIndicator();
}

void GUIInGameMultiplayer::OnApplicationPause(const bool paused) {
    // Leaving the app counts as leaving the race; there is no matching step on resume.
    if (paused) CloseMultiplayerGame();
}

void GUIInGameMultiplayer::UpdatePositionText() {
    engine::ui::MeshText* const text = m_positionText.Get();
    if (!text || !m_networkLocalPlayerInfo) return;
    const int place = m_networkLocalPlayerInfo->playerPosition();
    // The text is rebuilt only when the place changes, not on each frame.
    if (place == m_shownPlace) return;
    m_shownPlace = place;
    // Places count from 0 in the record and from 1 on screen, so place 0 is shown as 1 after the
    // prefix.
    text->text = std::string(Texts::kPlacePrefix) + std::to_string(place + 1);
}

// ---- Name tags ------------------------------------------------------------------------------

void GUIInGameMultiplayer::UpdateNameIndicators() {
    if (!m_multiplayerGameRules) return;
    // The local runner may not have existed at Start, so it is asked for again until found.
    // Without it, distances and the front-or-back test have no reference point.
    if (!m_characterLocal) m_characterLocal = m_multiplayerGameRules->character();
    if (!m_characterLocal || !m_camera) return;
    for (std::size_t i = 0; i < m_serializeNameIndicators.size(); ++i) {
        SerializeNameIndicator& indicator = m_serializeNameIndicators[i];
        if (!indicator.isActive()) continue;
        const ZorvikCharacter* const runner = indicator.zorvikCharacter.Get();
        if (!runner) {
            // Hides the objects but leaves the tag's flag on, unlike NameIndicatorDisconnected,
            // which also clears it and so takes the tag out of this loop.
            DisableIndicators(static_cast<int>(i));
            continue;
        }
        PlaceNameIndicator(indicator, *runner);
    }
}

void GUIInGameMultiplayer::PlaceNameIndicator(SerializeNameIndicator& indicator, const ZorvikCharacter& runner) const {
    // The tag is anchored above the runner's origin by the configured height, in world units,
    // before projection.
    const glm::vec3 head = runner.transform().position() + glm::vec3(0.0f, m_indicatorOffSetYInPlayer, 0.0f);
    const NameTagPlacement::Tag tag = NameTagPlacement::Place(tagSettings(), ToViewport(head), IsBackToPlayerLocal(runner),
                                                              DistanceToPlayerLocal(runner));
    // Both objects are set on each call, so exactly one shows for a near or far tag and neither
    // for a hidden one. This must precede the early return below, or a tag that just became hidden
    // would stay on screen.
    indicator.SetActiveIndicator(tag.kind == Placement::Near);
    indicator.SetActiveShotIndicator(tag.kind == Placement::Far);
    if (tag.kind == Placement::Hidden) return;
    engine::ui::RectTransform* const rect =
        (tag.kind == Placement::Near ? indicator.rectIndicatorPosition : indicator.rectShotIndicatorPosition).Get();
    if (!rect) return;
    // Only the near tag changes size; the far one keeps the scale it was given.
    if (tag.kind == Placement::Near) rect->transform().SetLocalScale(glm::vec3(tag.scale));
    // Viewport fractions become canvas units: x 0.5 on a canvas 1080 wide gives 540.
    rect->SetAnchoredPosition(
        {tag.viewport.x * m_fixedScreenWitdh, tag.viewport.y * m_canvasHeight});
}

// Clears the flag as well as the objects, so the next Update does not show the tag again.
void GUIInGameMultiplayer::NameIndicatorDisconnected(const NetworkPlayerInfo& record) {
    const std::size_t index = record.playerIndex();
    if (index < m_serializeNameIndicators.size()) m_serializeNameIndicators[index].SetActive(false, true);
}

void GUIInGameMultiplayer::DisableIndicators(const int index) const {
    if (index < 0 || index >= static_cast<int>(m_serializeNameIndicators.size())) return;
    const SerializeNameIndicator& indicator = m_serializeNameIndicators[static_cast<std::size_t>(index)];
    indicator.SetActiveIndicator(false);
    indicator.SetActiveShotIndicator(false);
}

float GUIInGameMultiplayer::LocalZ() const {
    const ZorvikCharacter* const local = m_characterLocal.Get();
    return local ? local->transform().position().z : 0.0f;
}

glm::vec2 GUIInGameMultiplayer::ToViewport(const glm::vec3& world) const {
    const engine::Camera* const camera = m_camera.Get();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Without a camera or a window size the result is the viewport origin, which also avoids
    // dividing by zero.
    if (!camera || width <= 0 || height <= 0) return glm::vec2(0.0f);
    const glm::vec3 pixel = camera->WorldToScreenPoint(world);
    // Pixels become fractions of the window: pixel 270 of a width of 540 gives 0.5. Points off
    // screen fall outside 0 to 1, as nothing is clamped.
    return {pixel.x / static_cast<float>(width), pixel.y / static_cast<float>(height)};
}

bool GUIInGameMultiplayer::IsBackToPlayerLocal(const ZorvikCharacter& runner) const {
    return runner.transform().position().z < LocalZ();
}

float GUIInGameMultiplayer::DistanceToPlayerLocal(const ZorvikCharacter& runner) const {
    // Full distance in three dimensions and never negative, unlike the overload for a transform,
    // which measures along z only and keeps the sign.
    const ZorvikCharacter* const local = m_characterLocal.Get();
    return local ? glm::distance(runner.transform().position(), local->transform().position()) : 0.0f;
}

float GUIInGameMultiplayer::DistanceToPlayerLocal(const engine::Transform& target) const {
    // Positive when the target is behind the local runner: with the runner at z 100, a target at
    // 90 gives 10 and one at 105 gives -5. UpdateTargetIndicator relies on this sign.
    return LocalZ() - target.position().z;
}

bool GUIInGameMultiplayer::ObjectIsBackPlayerLocal(const engine::Transform& target) const {
    return target.position().z < LocalZ();
}

// ---- Rocket warnings and the orb alert ------------------------------------------------------

void GUIInGameMultiplayer::SetIndicator(engine::Transform* const rocket) {
    const engine::GameObject* const base = m_warningIndicatorBase.Get();
    if (!rocket || !base) return;
    // Each rocket gets its own copy of the base marker under this screen, so several warnings can
    // show together. The copy is destroyed by TrackWarningIndicator.
    engine::GameObject* const marker = gameObject().world().Instantiate(*base, &transform(), false);
    marker->SetActive(true);
    StartCoroutine(TrackWarningIndicator(engine::Ref<engine::GameObject>(marker),
                                         engine::Ref<engine::GameObject>(&rocket->gameObject())));
}

// Both references are taken by value because the coroutine outlives the call that starts it;
// reference parameters would dangle after the first wait.
engine::Routine GUIInGameMultiplayer::TrackWarningIndicator(const engine::Ref<engine::GameObject> marker,
                                                           const engine::Ref<engine::GameObject> rocket) {
    while (true) {
        co_await engine::WaitForEndOfFrame();
        const engine::GameObject* const live = rocket.Get();
        const engine::Camera* const camera = m_camera.Get();
        engine::GameObject* const shown = marker.Get();
        // A marker that is already gone needs no cleanup, so this leaves at once instead of going
        // through the destroy step below.
        if (!shown) co_return;
        // The warning ends when the rocket is gone or has moved past the camera along z; from then
        // on its marker is removed.
        if (!live || !camera || live->transform().position().z > camera->transform().position().z) break;
        auto* const rect = shown->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        const glm::vec3 at = live->transform().position();
        // The rocket's x and y are projected at the local runner's z, not at its own, so the
        // marker shows where the rocket will cross the runner's line while it is still behind the
        // camera.
        const float x = ToViewport({at.x, at.y, LocalZ()}).x * m_fixedScreenWitdh;
        // Only x follows the rocket; the height set in the base marker is kept.
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
    if (engine::GameObject* const shown = marker.Get()) gameObject().world().Destroy(shown);
}

void GUIInGameMultiplayer::YouAreTarget(engine::Transform* const orb) {
    // Orbs are held by reference and dropped by UpdateTargetIndicator once destroyed, so nobody
    // has to report the end of an orb.
    if (orb) m_object.emplace_back(&orb->gameObject());
}

void GUIInGameMultiplayer::UpdateTargetIndicator() {
    // Must run first, since the code below dereferences each remaining entry without a check.
    std::erase_if(m_object, [](const engine::Ref<engine::GameObject>& orb) { return !orb; });
    float distance = -1.0f;
    if (!m_object.empty()) {
        // The first orb gives the starting value, which is negative if it is ahead of the runner.
        // The loop then keeps the largest distance behind: with orbs at -2, 5 and 9 the result is
        // 9.
        distance = DistanceToPlayerLocal(m_object.front()->transform());
        for (std::size_t i = 1; i < m_object.size(); ++i) {
            const engine::Transform& orb = m_object[i]->transform();
            if (!ObjectIsBackPlayerLocal(orb)) continue;
            const float behind = DistanceToPlayerLocal(orb);
            if (behind > 0.0f && distance < behind) distance = behind;
        }
    }
    // With no orb behind the runner the alert is switched off once, guarded by the flag. Past this
    // point distance is above 0, which keeps the division below valid.
    if (m_object.empty() || !(distance > 0.0f)) {
        if (m_isTargetActive) {
            m_isTargetActive = false;
            ShowTarget(false);
        }
        return;
    }
    if (distance >= m_minDistanceToShowTarget) return;
    if (!m_isTargetActive) {
        // Remembers the distance at which this alert began, as the full-scale reference for the
        // shrinking or growing background.
        m_distanceInitToShowTarget = distance;
        m_isTargetActive = true;
    }
    ShowTarget(true);
    if (engine::ui::RectTransform* const background = m_rectTranformBgIndicator.Get()) {
        // An alert begun at 20 with the orb now at 5 evaluates the curve at 0.25. The clamp holds
        // the ratio at 1 if the distance grows beyond its starting value.
        const float ratio = std::clamp(distance / m_distanceInitToShowTarget, 0.0f, 1.0f);
        background->transform().SetLocalScale(glm::vec3(m_curveScaleIndicator.Evaluate(ratio)));
    }
}

void GUIInGameMultiplayer::ShowTarget(const bool shown) const {
    if (engine::GameObject* const alert = m_targetIndicator.Get()) alert->SetActive(shown);
}

// ---- Pickup button --------------------------------------------------------------------------

void GUIInGameMultiplayer::ActivePickupButton(const MultiplayerConsumableType kind) {
    const int collected = Configuration::numberPickupCollected();
    engine::ui::Image* const arrow = m_pressPickupArrow.Get();
    // The count is read before this grab is added. With a remote value of 3, the arrow is turned
    // off on the grab that finds 4 already stored, the fifth one.
    if (collected > platform::RemoteConfigReads::GetIntProperty(Texts::kPressPickupRemoteKey) && arrow &&
        arrow->enabled()) {
        arrow->SetEnabled(false);
    }
    Configuration::SetNumberPickupCollected(collected + 1);
    // A roll still running from an earlier grab is stopped, or it could make the button available
    // before the new roll ends.
    StopCoroutine(m_pickupButtonRoutine);
    m_pickupButtonRoutine = StartCoroutine(ActivePickupButtonRoutine(kind));
}

engine::Routine GUIInGameMultiplayer::ActivePickupButtonRoutine(const MultiplayerConsumableType kind) {
    // Presses are refused while the button rolls, though the new icon is already set.
    m_buttonPickupAvailable = false;
    if (engine::Animation* const roll = m_pickupButtonRollAnim.Get()) roll->Play();
    if (engine::ui::Image* const icon = m_buttonPickupIcon.Get()) icon->sprite = GetPickupSprite(kind);
    if (engine::Animator* const animator = m_pickupButtonAnim.Get()) {
        if (m_timeToActivePickupButton > 0.0f) {
            // Speed is the inverse of the wanted time: 2 seconds gives 0.5. A time of 0 or less
            // leaves the speed as it is, avoiding a division by zero.
            animator->SetFloat(Texts::kPickupButtonSpeed, 1.0f / m_timeToActivePickupButton);
        }
    }
    ShowButtonPickup();
    while (true) {
        co_await engine::WaitForNextFrame();
        // Fetched again after each wait, because the animation may be destroyed between frames. If
        // it is missing, the button becomes available after one frame.
        const engine::Animation* const roll = m_pickupButtonRollAnim.Get();
        if (!roll || !roll->isPlaying()) break;
    }
    m_buttonPickupAvailable = true;
}

void GUIInGameMultiplayer::ActivePickupOnClick() {
    if (!m_buttonPickupAvailable) return;
    // One press uses the held pickup once; the next grab makes the button available again.
    m_buttonPickupAvailable = false;
    // The user of the pickup is named by client id, so listeners can tell whose pickup was used.
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupUsed, LocalClientId());
    HideButtonPickup();
}

void GUIInGameMultiplayer::FinishLineReached(ZorvikCharacter* /*runner*/) { HideButtonPickup(); }

std::string GUIInGameMultiplayer::GetPickupSprite(const MultiplayerConsumableType kind) const {
    const auto found = std::find_if(m_pickupsIcons.begin(), m_pickupsIcons.end(),
                                    [kind](const PickupIcon& icon) { return icon.type == kind; });
    // An unknown kind gives an empty sprite name instead of failing.
    return found == m_pickupsIcons.end() ? std::string() : found->icon;
}

void GUIInGameMultiplayer::ShowButtonPickup() const {
    if (engine::Animator* const animator = m_pickupButtonAnim.Get()) animator->Play(Texts::kShowPickupButton);
}

void GUIInGameMultiplayer::HideButtonPickup() const {
    if (engine::Animator* const animator = m_pickupButtonAnim.Get()) animator->Play(Texts::kHidePickupButton);
}

// ---- Leaving the race -----------------------------------------------------------------------

void GUIInGameMultiplayer::ZKOnPlayerDisconnected(const PlayerInfo& record) {
    const std::string localId = LocalClientId();
    // Another player's loss only removes that player's tag. An own id, or an empty one because the
    // network is gone, goes on to the error popup.
    if (!localId.empty() && localId != record->id()) {
        NameIndicatorDisconnected(*record);
        return;
    }
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        manager->ShowPopup(UI::ConstGUI::error,
                           UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), UI::ConstGUI::Error::ConnectionError});
    }
}

void GUIInGameMultiplayer::CloseMultiplayerGame() {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    // Pausing and the internet check can both lead here, so an error screen already open stops a
    // second popup and a second broadcast.
    if (!manager || manager->Contains(UI::ConstGUI::error)) return;
    manager->ShowPopup(UI::ConstGUI::error,
                       UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), UI::ConstGUI::Error::ConnectionError});
    // Must follow ShowPopup, because it writes to whichever GUI is current. The extra asks the
    // connection page to stop game time.
    UI::GUISubGUIBase::PutExtra(manager->currentGUI(), UI::ExtraPairs{std::string(Texts::kIsTimeScale0Key), true});
    // The same message is sent whether the cause was a pause or lost internet.
    Messenger::Broadcast<std::string>(MultiplayerEvents::GameRulesEvents::PlayerDisconnected,
                                      std::string(Texts::kLostFocusMessage));
}
