/*
 * Declares a stateless set of callbacks that share one signature, so a caller can pick a report by
 * its name and pass it a single string.
 */
#pragma once

#include <string>

namespace KxLib::Ads {

// The native ad layer's reports to the ad front-end, each a message with one text.
class iGameFlowEvent {
public:
    virtual void onAdLoadClosedResult(const std::string& data) = 0;
    virtual void onAdWinClosedResult(const std::string& data) = 0;
    virtual void onAdLoseClosedResult(const std::string& data) = 0;
    virtual void onAdExitClosedResult(const std::string& data) = 0;
    virtual void onAdRewardedClosedResult(const std::string& data) = 0;
    virtual void onAdRewardedSuccess(const std::string& data) = 0;
    virtual void onNativeAdEvent(const std::string& data) = 0;
    virtual void onRewardedOpened(const std::string& data) = 0;
    virtual void onInterstitialOpened(const std::string& data) = 0;
    virtual void onInterstitialClosed(const std::string& data) = 0;
    virtual void onBannerOpened(const std::string& data) = 0;
    virtual void onBannerClosed(const std::string& data) = 0;
    virtual void onAdShowRequested(const std::string& data) = 0;

protected:
    // Protected and non-virtual: an implementer cannot be deleted through this interface, so its
    // lifetime stays with the owner of the concrete object.
    ~iGameFlowEvent() = default;
};

}  // namespace KxLib::Ads
