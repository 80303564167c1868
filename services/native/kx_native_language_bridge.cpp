#include "services/native/kx_native_language_bridge.h"

#include "services/native/persistent_bridge.h"

namespace T = NativeBridgeTexts;
using LanguageBridgeService = engine::SceneService<KxNativeLanguageBridge>;

void KxNativeLanguageBridge::Describe(engine::TypeBuilder<KxNativeLanguageBridge>& type) {
    type.Field("languagesClass", &KxNativeLanguageBridge::languagesClass);
}

KxNativeLanguageBridge* KxNativeLanguageBridge::instance() { return LanguageBridgeService::Current(); }

void KxNativeLanguageBridge::Awake() { languages = NativeBridges::ClaimPersistentBridge(*this, languagesClass); }

void KxNativeLanguageBridge::OnDestroy() { LanguageBridgeService::Unregister(*this); }

const platform::NativeClass& KxNativeLanguageBridge::Bound() const {
    return NativeBridges::BoundClass(languages, StaticTypeName());
}

std::string KxNativeLanguageBridge::GetLanguageValue(const std::string_view property) {
    return Bound().CallStaticString(T::kGetStringLanguage, {std::string(property), std::string(T::kNoValue)});
}

std::string KxNativeLanguageBridge::GetApplicationLanguage() {
    return Bound().CallStaticString(T::kGetDefaultLanguage);
}

void KxNativeLanguageBridge::SetApplicationLanguage(const std::string_view aLanguage) {
    Bound().CallStatic(T::kSetDefaultLanguage, {std::string(aLanguage)});
}
