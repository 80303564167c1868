#include "services/native/native_message_receiver.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "services/ads/ad_event.h"
#include "services/ads/kx_ads.h"
#include "services/native/native_bridge_texts.h"

namespace T = NativeBridgeTexts;
using KxLib::Ads::AdListenerEvent;
using KxLib::Ads::AdListenerEventName;
using Service = engine::SceneService<NativeMessageReceiver>;

namespace {

constexpr std::string_view kNoFrontEnd = "no ad front-end";
constexpr std::string_view kNotObject = "the message is not a JSON object";

// The text member `key`; a missing or non-text member raises the reader's error.
std::string TextMember(const nlohmann::json& message, const std::string_view key) {
    return message.at(std::string(key)).get<std::string>();
}

// Hands the message to the front-end; a failure raises the reader's error or a runtime error.
void Dispatch(const std::string& data) {
    const nlohmann::json message = nlohmann::json::parse(data);
    if (!message.is_object()) throw std::runtime_error(std::string(kNotObject));
    if (!message.contains(T::kStatusKey)) return;
    const std::string status = TextMember(message, T::kStatusKey);
    const bool rewarded = status == AdListenerEventName(AdListenerEvent::AD_REWARD_RECEIVED);
    const bool closed = status == AdListenerEventName(AdListenerEvent::AD_REWARD_NOT_GIVEN) ||
                        status == AdListenerEventName(AdListenerEvent::AD_NOT_SHOWED);
    if (!rewarded && !closed) return;
    const std::string payload = TextMember(message, T::kDataKey);
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) throw std::runtime_error(std::string(kNoFrontEnd));
    if (rewarded) {
        ads->onAdRewardedSuccess(payload);
    } else {
        ads->onAdRewardedClosedResult(payload);
    }
}

}  // namespace

void NativeMessageReceiver::Describe(engine::TypeBuilder<NativeMessageReceiver>& type) {
    type.Method("receive", &NativeMessageReceiver::receive);
}

NativeMessageReceiver* NativeMessageReceiver::instance() { return Service::Current(); }

void NativeMessageReceiver::Awake() {
    if (!Service::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    gameObject().world().DontDestroyOnLoad(gameObject());
    if (engine::Application::isDebugBuild()) engine::Log::Info(T::kReceiverInitialized);
}

void NativeMessageReceiver::OnDestroy() {
    Service::Unregister(*this);
    if (engine::Application::isDebugBuild()) engine::Log::Info(T::kReceiverDestroying);
}

void NativeMessageReceiver::receive(const std::string& data) {
    try {
        Dispatch(data);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string(T::kReceiverError).append(failure.what()));
    }
}
