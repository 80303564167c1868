/*
 * Plays the part of the native ad layer by sending fixed reports from inside the request itself.
 * Interstitial requests mostly go through OpenedThen, which reports an opening and then the close
 * chosen by the caller. The rewarded video reports its opening directly but ends through the
 * scene's NativeMessageReceiver, so that path needs such an object in the scene. Since reports
 * arrive before a request returns, callers must have their callbacks stored beforehand.
 */
#include "services/ads/kx_ads_editor.h"

#include <nlohmann/json.hpp>

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/ads/ad_event.h"
#include "services/native/native_message_receiver.h"

namespace {

constexpr std::string_view kNetworkZero = "network=0";
constexpr std::string_view kNativeLoaded = "loaded=false";
constexpr std::string_view kNativeOpened = "opened=false";
constexpr std::string_view kNativeClosed = "closed=true";
constexpr std::string_view kEditorCountry = "US";
constexpr std::string_view kReceiveMessage = "receive";
constexpr std::string_view kNoReceiver = "KxAdsEditor - ShowRewardedAd: no NativeMessageReceiver in the scene";

std::string Text(const std::string_view text) { return std::string(text); }

}  // namespace

std::string KxAdsEditor::RewardNotGivenMessage() {
    // ordered_json keeps the keys in the order they are added; the plain json type would sort them
    // by name.
    nlohmann::ordered_json message;
    // The status text comes from the enumeration's own name function, so it follows a change
    // there, while the other fields are fixed samples.
    message["status"] = KxLib::Ads::AdListenerEventName(KxLib::Ads::AdListenerEvent::AD_REWARD_NOT_GIVEN);
    message["data"] = "On Ad Closed";
    message["id"] = "6929090483233542888";
    message["placement"] = "Rewarded";
    message["date"] = "2018-02-23T11:46:10-03:00";
    message["network"] = "vungle";
    message["type"] = "AdEvent";
    return message.dump();
}

// Takes the close report as a member pointer, so one body serves several requests. OnWin, for
// example, gives onInterstitialOpened("network=0") and then onAdWinClosedResult with empty data.
void KxAdsEditor::OpenedThen(void (KxLib::Ads::iGameFlowEvent::*closed)(const std::string&),
                             const std::string& closeData) {
    eventSender.onInterstitialOpened(Text(kNetworkZero));
    (eventSender.*closed)(closeData);
}

void KxAdsEditor::OnWin() { OpenedThen(&KxLib::Ads::iGameFlowEvent::onAdWinClosedResult, {}); }
void KxAdsEditor::OnLoaded() { OpenedThen(&KxLib::Ads::iGameFlowEvent::onAdLoadClosedResult, {}); }
void KxAdsEditor::OnApplicationExit() { OpenedThen(&KxLib::Ads::iGameFlowEvent::onAdExitClosedResult, {}); }
void KxAdsEditor::ShowInterstitial() { OpenedThen(&KxLib::Ads::iGameFlowEvent::onInterstitialClosed, {}); }
void KxAdsEditor::ShowInterstitial(std::string_view /*callback*/) { ShowInterstitial(); }
void KxAdsEditor::OnMoreGames() { OpenedThen(&KxLib::Ads::iGameFlowEvent::onInterstitialClosed, Text(kNetworkZero)); }

void KxAdsEditor::ShowSpecificNetworkInterstitial(KxLib::Ads::AdProviders /*network*/) {
    // Only a close is reported here, with no opening before it.
    eventSender.onAdLoseClosedResult({});
}

void KxAdsEditor::ShowSpecificNetworkRewardedAd(KxLib::Ads::AdProviders /*network*/) {
    eventSender.onAdRewardedClosedResult({});
}

void KxAdsEditor::ShowRewardedAd() {
    eventSender.onRewardedOpened(Text(kNetworkZero));
    const NativeMessageReceiver* const receiver = engine::World::Current().FindObjectOfType<NativeMessageReceiver>();
    // The opening has already been reported at this point; without a receiver no ending follows
    // and the warning is the only trace.
    if (!receiver) {
        engine::Log::Warning(kNoReceiver);
        return;
    }
    // The text is wrapped as a std::string inside std::any, so the handler has to unpack exactly
    // that type.
    receiver->gameObject().SendMessage(kReceiveMessage, std::any(RewardNotGivenMessage()));
}

void KxAdsEditor::HideBanner() { eventSender.onBannerClosed({}); }
void KxAdsEditor::LoadNativeAd(engine::Vector2 /*size*/) { eventSender.onNativeAdEvent(Text(kNativeLoaded)); }
void KxAdsEditor::ShowNativeAd(engine::Vector2 /*position*/) { eventSender.onNativeAdEvent(Text(kNativeOpened)); }
void KxAdsEditor::HideNativeAd() { eventSender.onNativeAdEvent(Text(kNativeClosed)); }

std::string KxAdsEditor::GetCountry(std::string_view /*country*/) { return Text(kEditorCountry); }
