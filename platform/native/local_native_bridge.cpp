#include "platform/native/local_native_bridge.h"

#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/language_native_texts.h"
#include "platform/native/notifications_native_texts.h"

namespace platform {

namespace {

NativeResult EmptyOf(const NativeResultType type) {
    switch (type) {
        case NativeResultType::None: return {};
        case NativeResultType::Bool: return false;
        case NativeResultType::Int: return std::int32_t{0};
        case NativeResultType::String: return std::string();
    }
    return {};
}

}  // namespace

NativeResult LocalNativeBridge::Call(const NativeCall& call, const NativeResultType resultType) {
    // Recorded before anything can throw or return, so failed calls also appear in calls() and
    // CallsOf.
    m_calls.push_back(call);
    if (const auto failure = m_failures.find(call.method); failure != m_failures.end()) {
        throw NativeBridgeError(failure->second);
    }
    // Returned as stored, whatever type was asked for; NativeClass reads a mismatch as an empty
    // value.
    if (const auto answer = m_answers.find(call.method); answer != m_answers.end()) return answer->second;
    NativeResult answer;
    if (call.className == KxAdsNativeTexts::kClassName && m_adLayer.Answer(call, answer)) return answer;
    if (call.className == NotificationsNativeTexts::kClassName && m_notifications.Answer(call, answer)) return answer;
    if (call.className == LanguageNativeTexts::kClassName && call.method == LanguageNativeTexts::kGetDefaultLanguage) {
        return m_systemLanguage;
    }
    return EmptyOf(resultType);
}

void LocalNativeBridge::SetAnswer(const std::string_view method, NativeResult answer) {
    m_answers.insert_or_assign(std::string(method), std::move(answer));
}

void LocalNativeBridge::SetFailure(const std::string_view method, const std::string_view message) {
    m_failures.insert_or_assign(std::string(method), std::string(message));
}

std::vector<NativeCall> LocalNativeBridge::CallsOf(const std::string_view method) const {
    std::vector<NativeCall> found;
    for (const NativeCall& call : m_calls) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

}  // namespace platform
