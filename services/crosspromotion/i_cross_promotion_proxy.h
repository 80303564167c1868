#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CrossPromotionAd;

// What cross-promotion needs of the app's services: the gathered list, remote values, the
// player's language and country, and the ad layer's banner and last interstitial.
class ICrossPromotionProxy {
public:
    virtual std::vector<std::shared_ptr<CrossPromotionAd>> GetCrossPromotionAds() = 0;
    virtual int GetIntProperty(std::string_view property) = 0;
    virtual std::string GetStringProperty(std::string_view property) = 0;
    virtual std::string GetApplicationLanguage() = 0;
    virtual std::string GetCountry() = 0;
    virtual bool IsShowAdsLastInterstitial() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

protected:
    ~ICrossPromotionProxy() = default;
};
