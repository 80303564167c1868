#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "services/crosspromotion/i_cross_promotion_proxy.h"

class CrossPromotionManager;

// What runs when the ad layer is ready; the proxy installs one in the world's services.
class ICrossPromotionInitializer {
public:
    virtual void InitCrossPromotion() = 0;

protected:
    ~ICrossPromotionInitializer() = default;
};

// The app's services for cross-promotion. Once per run it gathers the promoted-games list from
// the Android ad layer and from remote configuration and hands it to its manager. The first
// proxy of a world wins and survives scene loads; a later one destroys its own object. Main
// thread only.
class KxAdsCrossPromotionProxy : public engine::Component, public ICrossPromotionProxy {
    ENGINE_COMPONENT(KxAdsCrossPromotionProxy)
public:
    static void Describe(engine::TypeBuilder<KxAdsCrossPromotionProxy>& type);

    // The proxy of the current world, or null.
    static KxAdsCrossPromotionProxy* Instance();

    // The ad layer's entry: runs the installed initialiser (this world's proxy); with none
    // installed the call does nothing.
    static void InitCrossPromotion();

    void Awake() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<CrossPromotionAd>> GetCrossPromotionAds() override { return m_AdsList; }
    int GetIntProperty(std::string_view property) override;
    std::string GetStringProperty(std::string_view property) override;
    std::string GetApplicationLanguage() override;
    std::string GetCountry() override;
    bool IsShowAdsLastInterstitial() override;
    void ShowBanner() override;
    void HideBanner() override;

    bool isInitialized() const { return m_IsInitialized; }
    void SetManager(CrossPromotionManager* manager);
    void SetDebug(bool debug) { m_Debug = debug; }

private:
    // Runs the proxy's gathering for the world's entry point.
    class Initializer final : public ICrossPromotionInitializer {
    public:
        explicit Initializer(KxAdsCrossPromotionProxy& proxy) : m_proxy(proxy) {}
        void InitCrossPromotion() override { m_proxy.Gather(); }

    private:
        KxAdsCrossPromotionProxy& m_proxy;
    };

    void Gather();
    void ReadAndroidList();
    void ReadInterstitialList();
    void Log(std::string_view line) const;

    bool m_Debug = false;
    engine::Ref<CrossPromotionManager> m_CrossPromotionManager;
    bool m_IsInitialized = false;
    std::vector<std::shared_ptr<CrossPromotionAd>> m_AdsList;
    Initializer m_initializer{*this};
    std::optional<engine::ServiceRegistry::Scope<ICrossPromotionInitializer>> m_installed;
};
