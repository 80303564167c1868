#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "services/crosspromotion/ad_type.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/remote_config/remote_config_manager_texts.h"

// Tells the maker's web service which promoted game was tapped: one HTTP GET per click of its
// manager's entries while "cross_promo_exp" is positive, and per tap of the loading screen's
// two-game splash. Replies and failures are ignored; nothing is retried. Main thread only.
class CrossPromotionAnalytics : public engine::Component {
    ENGINE_COMPONENT(CrossPromotionAnalytics)
public:
    static void Describe(engine::TypeBuilder<CrossPromotionAnalytics>& type);

    void Start() override;
    void OnDestroy() override;

    void AdOnClicked(const CrossPromotionManager::AdPtr& ad);
    // Composes the report of the eight values (originpkg to type) and starts sending it.
    void SendRequest(std::string_view fromPackage, std::string_view toPackage, std::string_view fileName,
                     std::string_view crossPromotionMode, std::string_view language, std::string_view expId,
                     std::string_view country, std::string_view adType);
    // The request line: the endpoint, '?', and the eight parameters with encoded values.
    static std::string ComposeRequest(std::string_view endpoint, std::string_view fromPackage, std::string_view toPackage,
                                      std::string_view fileName, std::string_view crossPromotionMode,
                                      std::string_view language, std::string_view expId, std::string_view country,
                                      std::string_view adType);
    // The view-kind code: is/im/ib, bus/bub/bue, ba, or empty.
    static std::string GetType(KxLib::CrossPromotion::AdType adType, int mode);

    std::string GetEventUrl() const;
    int GetCrossPromotionExp() const;

    CrossPromotionManager* crossPromotionManager() const { return m_CrossPromotionManager.Get(); }
    void SetCrossPromotionManager(CrossPromotionManager* manager) { m_CrossPromotionManager = manager; }
    const std::string& applicationIdentifier() const { return m_ApplicationIdentifier; }
    const std::string& eventUrl() const { return m_CrossPromotionIconEventURL; }
    bool subscribed() const { return m_subscribed; }

private:
    engine::Routine WaitForProxy();
    engine::Routine Send(std::string url);

    engine::Ref<CrossPromotionManager> m_CrossPromotionManager;
    std::string m_CrossPromotionIconEventURL{CrossPromotionTexts::kDefaultEventUrl};
    std::string m_ApplicationIdentifier{RemoteConfigManagerTexts::kPackageName};
    bool m_subscribed = false;
};
