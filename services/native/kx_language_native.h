#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/lazy_native_class.h"

// Language look-ups through the ad layer's Java class, bound on the first call. Every operation
// writes its "Kelvora - KxNativeLanguage - " line, always. Failed Java calls raise the bridge's
// error.
class KxLanguageNative : public engine::Component {
    ENGINE_COMPONENT(KxLanguageNative)

public:
    // The first one in the loaded scenes, kept while it lives.
    static KxLanguageNative* instance();

    std::string GetLanguageValue(std::string_view property);
    std::string GetApplicationLanguage();
    void SetApplicationLanguage(std::string_view aLanguage);

    void Awake() override;

private:
    platform::LazyNativeClass m_ads{std::string(KxAdsNativeTexts::kClassName)};
};
