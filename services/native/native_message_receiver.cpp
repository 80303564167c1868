/*
 * Receives JSON status texts about rewarded ads and turns them into calls on the ad front-end. A
 * text given to receive goes through Dispatch, which parses it, picks the front-end report by
 * status and returns a failure text; receive then logs any failure. Awake and OnDestroy claim and
 * release the world's single receiver slot, which instance reads.
 */
#include "services/native/native_message_receiver.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "services/ads/ad_event.h"
#include "services/ads/kx_ads.h"
#include "services/native/ad_status_message.h"
#include "services/native/native_bridge_texts.h"

namespace T = NativeBridgeTexts;
using KxLib::Ads::AdListenerEvent;
using KxLib::Ads::AdListenerEventName;
using ReceiverService = engine::SceneService<NativeMessageReceiver>;

namespace {

// The failure's message, or empty when the message was handed on or is not for the front-end.
std::string Dispatch(const std::string& text) {
    std::string error;
    const std::optional<AdStatusMessage> message = AdStatusMessage::Parse(text, error);
    if (!message) return error;
    // A message without a status is ignored, not reported: the empty text means no failure.
    if (!message->status) return {};
    const std::string& status = *message->status;
    const bool rewarded = status == AdListenerEventName(AdListenerEvent::AD_REWARD_RECEIVED);
    const bool closed = status == AdListenerEventName(AdListenerEvent::AD_REWARD_NOT_GIVEN) ||
                        status == AdListenerEventName(AdListenerEvent::AD_NOT_SHOWED);
    // Unrelated statuses leave before the data check, so they may lack "data" without causing an
    // error.
    if (!rewarded && !closed) return {};
    if (!message->data) return std::string(T::kNoData);
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    // Looked up per message, so no pointer is kept that could outlive the front-end.
    if (!ads) return std::string(T::kNoFrontEnd);
    if (rewarded) {
        ads->onAdRewardedSuccess(*message->data);
    } else {
        ads->onAdRewardedClosedResult(*message->data);
    }
    return {};
}

}  // namespace

void NativeMessageReceiver::Describe(engine::TypeBuilder<NativeMessageReceiver>& type) {
    type.Method("receive", &NativeMessageReceiver::receive);
}

NativeMessageReceiver* NativeMessageReceiver::instance() { return ReceiverService::Current(); }

void NativeMessageReceiver::Awake() {
    // A refused copy must leave here, or it would also be marked to survive scene loads.
    if (!ReceiverService::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    gameObject().world().DontDestroyOnLoad(gameObject());
    if (engine::Application::isDebugBuild()) engine::Log::Info(T::kReceiverInitialized);
}

void NativeMessageReceiver::OnDestroy() {
    ReceiverService::Unregister(*this);
    if (engine::Application::isDebugBuild()) engine::Log::Info(T::kReceiverDestroying);
}

void NativeMessageReceiver::receive(const std::string& data) {
    const std::string failure = Dispatch(data);
    if (!failure.empty()) engine::Log::Error(std::string(T::kReceiverError).append(failure));
}
