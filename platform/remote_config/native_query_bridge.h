#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Calls on a class of the app's native layer, as the legacy ad-server query makes them. Offline
// the bridge answers from a table (false or "" for a call nobody set) and records every call.
class NativeQueryBridge {
public:
    struct Call {
        std::string className;
        std::string method;
    };

    static NativeQueryBridge& Default();

    // A static call returning a truth value.
    bool CallStaticBool(std::string_view className, std::string_view method);
    // A call on the class's instance returning a text.
    std::string CallString(std::string_view className, std::string_view method);

    void SetBoolAnswer(std::string_view method, bool answer);
    void SetStringAnswer(std::string_view method, std::string answer);
    std::vector<Call> calls() const;
    // Forgets the answers and the recorded calls.
    void Reset();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, bool, std::less<>> m_boolAnswers;
    std::map<std::string, std::string, std::less<>> m_stringAnswers;
    std::vector<Call> m_calls;
};

}  // namespace platform
