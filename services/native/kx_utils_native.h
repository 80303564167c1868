#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/service_registry.h"
#include "platform/native/lazy_native_class.h"
#include "services/native/native_bridge_texts.h"
#include "services/native/prompt_answer.h"

// Device facts and prompts through the Android layer's adapter class, bound on the first call
// and kept with the world. Failed Java calls raise the bridge's error.
class KxUtilsNative {
public:
    KxUtilsNative() = delete;

    static bool IsNetworkAvailable();
    static std::string GetBundleIdentifier();
    static std::int32_t GetVersionCode();
    static std::string GetVersion();
    // Keeps `callback` in place of the previous one and shows the prompt; the Java side answers
    // the object "KxAds" with "OnPromptResult".
    static void Prompt(std::string_view title, std::string_view msg, NativeBridges::PromptCallback callback);
    static void OnPromptResult(std::string_view param);
};

// What KxUtilsNative keeps for a world: the adapter class and the prompt callback.
struct KxUtilsNativeState {
    platform::LazyNativeClass adapter{std::string(NativeBridgeTexts::kAdapterClass)};
    NativeBridges::PromptCallback m_promptCallback;
};

template <>
struct engine::ServiceDefault<KxUtilsNativeState> {
    using type = KxUtilsNativeState;
};
