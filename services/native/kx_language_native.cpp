#include "services/native/kx_language_native.h"

#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "services/native/native_bridge_texts.h"

namespace T = NativeBridgeTexts;

KxLanguageNative* KxLanguageNative::instance() { return engine::SceneService<KxLanguageNative>::Find(); }

void KxLanguageNative::Awake() { engine::Log::Info(T::kLanguageAwake); }

std::string KxLanguageNative::GetLanguageValue(const std::string_view property) {
    engine::Log::Info(T::kLanguageGetValue);
    return m_ads.Get().CallStaticString(T::kGetKXvalues, {std::string(property), std::string(T::kNoValue)});
}

std::string KxLanguageNative::GetApplicationLanguage() {
    engine::Log::Info(T::kLanguageGetApplication);
    return m_ads.Get().CallStaticString(T::kGetapplicationlanguage);
}

void KxLanguageNative::SetApplicationLanguage(const std::string_view aLanguage) {
    engine::Log::Info(T::kLanguageSetApplication);
    m_ads.Get().CallStatic(T::kSetapplicationlanguage, {std::string(aLanguage)});
}
