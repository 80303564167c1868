#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/keys/currency_type.h"
#include "gui/screens/extras.h"

namespace engine {
class GameObject;
}
namespace ZK::Store {
class TovoSubscriptionProduct;
}

// What the store buttons and offer pages share: the click sound, the connection test with its
// notice, the purchase result screen and the turning glow.
namespace StoreButtonActions {

// The generic button sound, when there is a sound manager.
void PlayClickSound();
// True when the device reaches the internet; otherwise the generic popup's page 0 opens with
// the "no_internet_connection" description and the caller buys nothing.
bool CheckInternet();
// A watched video's pay: `amount` more of the currency, saved at once as a purchase is, so a
// kill right after the video loses nothing. Nothing without an inventory.
void PayRewardedVideo(CurrencyType currency, float amount);
// Screen 11 as a popup: page 1 on success, page 0 on failure.
void ShowPurchaseResult(bool success);
// Screen `screen` as a popup on page `page`, then `pageExtras` on that page.
void ShowPage(int screen, int page, const UI::ExtraPairs& pageExtras = {});
// The platform preference `flag` was 0: it is set to 1 and saved, and the answer is true.
bool FirstTimeOnPlatform(std::string_view flag);
// An analytics event, when there is a sender.
void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::string_view parameterName, int parameterValue);
// The object's legacy animation plays the clip, when it has one.
void PlayAnimation(engine::GameObject& object, std::string_view clip);
// The offer's count-down on the offer manager (which outlives screens): `update` gets the time
// left every frame until the offer ends. None without an offer manager.
engine::Coroutine StartOfferCountdown(std::string_view offerId, std::function<void(std::int64_t)> update);
// Stops a count-down that still runs.
void StopOfferCountdown(const engine::Coroutine& countdown);
// Asks for a current VIP subscription now and then every frame; hands the first one found to
// `found` and ends.
engine::Routine WhenSubscribed(std::function<void(ZK::Store::TovoSubscriptionProduct&)> found);
// Shows or hides the object, when set.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
// Turns the glow, when set, by the fixed step about its local z axis.
void RotateGlow(const engine::Ref<engine::GameObject>& glow);

}  // namespace StoreButtonActions
