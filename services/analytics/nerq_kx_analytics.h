#pragma once

#include <string_view>

#include "services/analytics/analytics_texts.h"

// The maker's analytics facade. Every operation does nothing in this system; it holds no state.
class NerqKxAnalytics {
public:
    static constexpr std::string_view kJavaClass = AnalyticsTexts::kNerqClass;

    static NerqKxAnalytics& instance() {
        static NerqKxAnalytics facade;
        return facade;
    }

    void Initialize() {}
    void Start() {}
    void SetSendLog(bool /*value*/) {}
    void SetCountry(std::string_view /*value*/) {}
    void SetGPSSpender(int /*value*/) {}
    void CheckIfPostedLastSession() {}
    void SetIdUser(std::string_view /*id*/) {}
    void SetExperimentId(std::string_view /*id*/) {}
    void OnPause() {}
    void OnResume() {}
    void LevelStart(std::string_view /*level*/) {}
    void LevelDie(std::string_view /*level*/) {}
    void LevelRevive(std::string_view /*level*/, std::string_view /*reviveType*/) {}
    void RequestingRewarded(std::string_view /*placement*/) {}
    void RequestingInterstitial(std::string_view /*placement*/) {}
    void ShowAdRewarded(std::string_view /*company*/, std::string_view /*placement*/) {}
    void ShowAdInterstitial(std::string_view /*company*/, std::string_view /*placement*/) {}
    void CloseAd() {}
    void LevelComplete(std::string_view /*level*/) {}
    void ButtonPress(std::string_view /*button*/) {}
    void BackButtonPress() {}
    void EnterScreen(std::string_view /*screenName*/) {}
    void ItemBuy(std::string_view /*item*/, int /*amount*/, std::string_view /*price*/) {}
    void ItemWin(std::string_view /*item*/, int /*amount*/) {}
    void ItemSpend(std::string_view /*item*/, int /*amount*/) {}
    void ItemEquip(std::string_view /*item*/) {}
    void InAppItemBuy(std::string_view /*item*/, int /*amount*/, std::string_view /*price*/) {}
    void InAppItemTryBuy(std::string_view /*item*/, int /*amount*/, std::string_view /*price*/) {}
    void StartSession(std::string_view /*userId*/) {}
    void EndSession() {}

private:
    NerqKxAnalytics() = default;
};
