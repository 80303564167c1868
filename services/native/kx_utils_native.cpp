#include "services/native/kx_utils_native.h"

#include "engine/core/world.h"

namespace T = NativeBridgeTexts;

namespace {

constexpr std::string_view kOwner = "KxUtilsNative";

KxUtilsNativeState& State() { return engine::Services().Get<KxUtilsNativeState>(); }
const platform::NativeClass& Adapter() { return State().adapter.Get(); }

}  // namespace

bool KxUtilsNative::IsNetworkAvailable() { return Adapter().CallStaticBool(T::kIsNetworkAvailable); }
std::string KxUtilsNative::GetBundleIdentifier() { return Adapter().CallStaticString(T::kGetBundleIdentifier); }
std::int32_t KxUtilsNative::GetVersionCode() { return Adapter().CallStaticInt(T::kGetVersionCode); }
std::string KxUtilsNative::GetVersion() { return Adapter().CallStaticString(T::kGetVersionName); }

void KxUtilsNative::Prompt(const std::string_view title, const std::string_view msg,
                           NativeBridges::PromptCallback callback) {
    State().m_promptCallback = std::move(callback);
    Adapter().CallStatic(T::kShowMsgWithCBLower, {std::string(title), std::string(msg), std::string(T::kPromptReceiver),
                                                   std::string(T::kPromptHandler)});
}

void KxUtilsNative::OnPromptResult(const std::string_view param) {
    NativeBridges::AnswerPrompt(State().m_promptCallback, param, kOwner);
}
