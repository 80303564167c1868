#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/lazy_native_class.h"

// Sharing, rating and feedback through the ad layer's Java class, bound on the first call; a
// rate page opens in the platform's browser. Failed Java calls raise the bridge's error.
class KxSocialUtils : public engine::Component {
    ENGINE_COMPONENT(KxSocialUtils)

public:
    // The first one in the loaded scenes, kept while it lives.
    static KxSocialUtils* instance();

    void OnShare(std::string_view sbj, std::string_view msg);
    void OnRate(std::string_view url);
    bool ShowRate() const { return true; }
    void HasRated();
    void SendUserFeedback(std::string_view message, std::int32_t stars);

    static void Describe(engine::TypeBuilder<KxSocialUtils>& type);

private:
    platform::LazyNativeClass m_ads{std::string(KxAdsNativeTexts::kClassName)};
    // An editor setting nothing reads.
    bool m_debug = false;
};
