#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/lazy_native_class.h"
#include "services/native/prompt_answer.h"

// Yes/no prompts shown by the ad layer's Java class, bound on the first call. The Java side
// answers the object "KxAds" with "OnPromptResult"; OnPromptResult hands an answer to the kept
// callback. Failed Java calls raise the bridge's error.
class KxNativePromptService : public engine::Component {
    ENGINE_COMPONENT(KxNativePromptService)

public:
    // The first one in the loaded scenes, kept while it lives.
    static KxNativePromptService* instance();

    // Keeps `callback` in place of the previous one and shows the prompt.
    void Prompt(std::string_view title, std::string_view msg, NativeBridges::PromptCallback callback);
    void OnPromptResult(const std::string& param);

    static void Describe(engine::TypeBuilder<KxNativePromptService>& type);

private:
    platform::LazyNativeClass m_ads{std::string(KxAdsNativeTexts::kClassName)};
    NativeBridges::PromptCallback m_promptCallback;
};
