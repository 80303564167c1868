#include "platform/remote_config/native_query_bridge.h"

namespace platform {

NativeQueryBridge& NativeQueryBridge::Default() {
    static NativeQueryBridge bridge;
    return bridge;
}

bool NativeQueryBridge::CallStaticBool(const std::string_view className, const std::string_view method) {
    const std::lock_guard lock(m_mutex);
    m_calls.push_back({std::string(className), std::string(method)});
    const auto found = m_boolAnswers.find(method);
    return found != m_boolAnswers.end() && found->second;
}

std::string NativeQueryBridge::CallString(const std::string_view className, const std::string_view method) {
    const std::lock_guard lock(m_mutex);
    m_calls.push_back({std::string(className), std::string(method)});
    const auto found = m_stringAnswers.find(method);
    return found != m_stringAnswers.end() ? found->second : std::string();
}

void NativeQueryBridge::SetBoolAnswer(const std::string_view method, const bool answer) {
    const std::lock_guard lock(m_mutex);
    m_boolAnswers.insert_or_assign(std::string(method), answer);
}

void NativeQueryBridge::SetStringAnswer(const std::string_view method, std::string answer) {
    const std::lock_guard lock(m_mutex);
    m_stringAnswers.insert_or_assign(std::string(method), std::move(answer));
}

std::vector<NativeQueryBridge::Call> NativeQueryBridge::calls() const {
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

void NativeQueryBridge::Reset() {
    const std::lock_guard lock(m_mutex);
    m_boolAnswers.clear();
    m_stringAnswers.clear();
    m_calls.clear();
}

}  // namespace platform
