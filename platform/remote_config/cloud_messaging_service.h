#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace platform {

struct CloudMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
};

// The hosted push-messaging service: notifications of a new registration token and of a
// received message, each delivered with its sender. Offline nothing arrives unless delivered
// through Deliver*, on the caller's thread.
class CloudMessagingService {
public:
    using TokenHandler = std::function<void(const CloudMessagingService& sender, const std::string& token)>;
    using MessageHandler = std::function<void(const CloudMessagingService& sender, const CloudMessage& message)>;

    static CloudMessagingService& Default();

    // Subscriptions return an id for the matching Remove.
    int AddTokenReceived(TokenHandler handler);
    void RemoveTokenReceived(int id);
    int AddMessageReceived(MessageHandler handler);
    void RemoveMessageReceived(int id);

    void DeliverToken(const std::string& token) const;
    void DeliverMessage(const CloudMessage& message) const;

private:
    template <class Handler, class... Args>
    void Deliver(const std::map<int, Handler>& handlers, const Args&... args) const;

    mutable std::mutex m_mutex;
    std::map<int, TokenHandler> m_tokenHandlers;
    std::map<int, MessageHandler> m_messageHandlers;
    int m_nextId = 1;
};

}  // namespace platform
